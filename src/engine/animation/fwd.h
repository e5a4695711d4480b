#pragma once

// The animation's classes, for headers that only name them.

#include "engine/fwd.h"

namespace Velkaro::Engine {

class Animator;
class FeedbackPlayer;

} // namespace Velkaro::Engine
