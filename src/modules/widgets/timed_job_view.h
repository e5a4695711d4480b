#pragma once

#include "engine/core/math.h"
#include "engine/ui/fwd.h"
#include "modules/widgets/base_widget.h"

namespace Velkaro::Prototype {

/// A running job, as its ring sees it.
class ITimedJobDataProvider {
public:
    virtual ~ITimedJobDataProvider() = default;

    /// What remains, from 1 down to 0.
    virtual float Progress() const = 0;
    virtual Vec3 Position() const = 0;
};

/// A ring in the world that runs down with a job, ticks itself, and goes when the job is over.
class TimedJobView : public BaseWidgetOf<std::shared_ptr<ITimedJobDataProvider>> {
public:
    static void Describe(Type<TimedJobView>& type);

    using IDataProvider = ITimedJobDataProvider;

protected:
    void SetDataInternal(const std::shared_ptr<IDataProvider>& provider) override;
    void TickInternal(float deltaTime) override;

private:
    void OnUpdate() override;

    Ref<Image> _fillImage;
};

} // namespace Velkaro::Prototype
