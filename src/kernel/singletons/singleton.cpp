/*
 * Finds or creates the single object of a type for the running scene. Containers are searched
 * first; only when none keeps the object is it made, registered, injected and handed to the
 * scene's container to own.
 */
#include "kernel/singletons/singleton.h"

#include "engine/container/container.h"
#include "kernel/singletons/singleton_behaviour.h"

namespace Velkaro::Core {

void SingletonBase::Initialize() {
    DIContainerFinder::Current().Inject(*this);
    InitializeInternal();
}

Container* SingletonBase::CurrentContainer() {
    return DIContainerFinder::CurrentScene();
}

Resolved SingletonBase::Find(Container& asker, const std::type_info& type, const TypeInfo& info, Made (*make)()) {
    Container* const home = CurrentContainer();
    for (Container* const first : {&asker, home})
        for (Container* container = first; container; container = container->Parent())
            if (Resolved kept = container->Kept(type); kept.Get())
                return kept;
    // Checked before `make`, so nothing is created without a scene to own it.
    if (!home)
        return {};

    Made made = make();
    // Kept before the injection, whose hooks may come back here; an object that cannot be injected is not kept.
    home->Keep(type, Resolved(made.address, made.owner->GetLifetime()));
    try {
        home->Inject(Instance{made.address, &info});
    } catch (...) {
        home->Forget(type, made.address);
        throw;
    }
    // Until here `made` alone is sure to hold the object; on a failed injection it is released as
    // the exception leaves.
    home->Adopt(std::move(made.owner));
    return home->Kept(type);
}

} // namespace Velkaro::Core
