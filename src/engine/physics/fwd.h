#pragma once

// The physics's classes, for headers that only name them.

#include "engine/fwd.h"

namespace Velkaro::Engine {

class Collider;
class Rigidbody;

} // namespace Velkaro::Engine
