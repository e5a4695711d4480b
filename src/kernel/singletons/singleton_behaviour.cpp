#include "kernel/singletons/singleton_behaviour.h"

#include "engine/core/class_name.h"
#include "engine/core/log.h"

namespace Velkaro::Core {

Container& SingletonBehaviourBase::SceneContainer() {
    return DIContainerFinder::Current();
}

void SingletonBehaviourBase::DestroyAsDuplicate(const std::type_info& type) {
    Log::Error("Another object of type {} has been created while singleton instance is alive. This should not occur",
               ClassName(type));
    Destroy(&Owner());
}

Container& DIContainerFinder::Current() {
    const Ref<DIContainerFinder> finder = Instance();
    return finder ? finder->GetContainer() : Scenes::Active().GetContainer();
}

} // namespace Velkaro::Core
