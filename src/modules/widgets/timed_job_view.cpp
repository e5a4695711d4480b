/*
 * Places a ring at its job's position, sets its fill from the job's progress on each tick, and
 * destroys its own object once nothing remains.
 */
#include "modules/widgets/timed_job_view.h"

#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/scene/pose.h"
#include "engine/ui/image.h"

namespace Velkaro::Prototype {

void TimedJobView::Describe(Type<TimedJobView>& type) {
    type.Field<&TimedJobView::_fillImage>("fillImage");
}

void TimedJobView::SetDataInternal(const std::shared_ptr<IDataProvider>& provider) {
    // The position is read only here, so a moving job is not followed until the data is set again.
    if (provider)
        SetPositionOf(GetTransform(), provider->Position());
}

void TimedJobView::TickInternal(float) {
    if (!HasModel())
        return;
    const float progress = Model()->Progress();
    _fillImage->SetFillAmount(progress);
    if (progress <= 0)
        Destroy(&Owner());
}

void TimedJobView::OnUpdate() {
    Tick(Time::Delta());
}

} // namespace Velkaro::Prototype
