/*
 * Makes a new copy of the settings' template for each job and hands the data provider to its view.
 * The template must carry the TimedJobView on its top object.
 */
#include "city/simulation/effects/timed_jobs_use_cases.h"

#include "city/simulation/game/city_settings.h"
#include "modules/widgets/timed_job_view.h"

namespace Velkaro::Kelm {

void TimedJobsUseCases::ShowTimedJob(std::shared_ptr<Prototype::ITimedJobDataProvider> dataProvider) const {
    const SceneObject& copy = Instantiate(*CitySettings::Get().generalSettings.timedJobViewTemplate);
    const Ref<Prototype::TimedJobView> view = copy.GetComponent<Prototype::TimedJobView>();
    view->SetData(std::move(dataProvider));
}

} // namespace Velkaro::Kelm
