#pragma once

#include "engine/scene/component.h"

namespace Velkaro::Engine {

/// No input module's filter applies to this object or to what is below it: for what lies over the whole game.
class UnfilteredInput final : public Component {};

} // namespace Velkaro::Engine
