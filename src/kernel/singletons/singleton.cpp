#include "kernel/singletons/singleton.h"

#include "engine/container/container.h"
#include "kernel/singletons/singleton_behaviour.h"

namespace Velkaro::Core {

void SingletonBase::Initialize() {
    DIContainerFinder::Current().Inject(*this);
    InitializeInternal();
}

void SingletonBase::JoinCurrentScene(std::shared_ptr<SingletonBase> singleton, const TypeInfo& type) {
    Container& container = DIContainerFinder::Current();
    // In this order, an object that cannot be injected is not kept.
    container.Inject(Instance{dynamic_cast<void*>(singleton.get()), &type});
    container.Adopt(std::move(singleton));
}

} // namespace Velkaro::Core
