/*
 * Deactivates the owner during `OnCreate`, before `Refresh` gets to enable this component, outside
 * development runs.
 */
#include "engine/scene/development_only.h"

#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"

namespace Velkaro::Engine {

void DevelopmentOnly::Describe(Type<DevelopmentOnly>&) {}

void DevelopmentOnly::OnCreate() {
    if (!Runtime::Current().IsDevelopment())
        Owner().SetActive(false);
}

} // namespace Velkaro::Engine
