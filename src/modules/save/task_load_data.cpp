/*
 * Registers the task's base and the save service that `DoStart` asks to load.
 */
#include "modules/save/task_load_data.h"

#include "engine/reflect/type.h"

namespace Velkaro::Prototype {

void TaskLoadData::Describe(Type<TaskLoadData>& type) {
    type.Base<Task>();
    type.Inject<&TaskLoadData::_saveService>();
}

} // namespace Velkaro::Prototype
