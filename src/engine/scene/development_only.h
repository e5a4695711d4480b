#pragma once

#include "engine/scene/component.h"

namespace Velkaro::Engine {

/// Switches its object off, with all below it, unless this is a development build: the place of the developers' own
/// keys and tools in a scene that players get too.
class DevelopmentOnly : public Component {
public:
    static void Describe(Type<DevelopmentOnly>& type);

private:
    void OnCreate() override;
};

} // namespace Velkaro::Engine
