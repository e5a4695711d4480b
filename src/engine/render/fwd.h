#pragma once

// The drawing's classes, for headers that only name them.

#include "engine/fwd.h"

namespace Velkaro::Engine {

class Camera;
class Material;
class Mesh;
class MeshRenderer;

} // namespace Velkaro::Engine
