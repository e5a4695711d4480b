#pragma once

#include "engine/render/mesh.h"

namespace Velkaro::Engine {

/// The triangles of a list of shapes, as docs/content/models.md describes it. A bad entry throws `ParseError`.
std::vector<MeshVertex> BakeShapes(const Json& shapes);

} // namespace Velkaro::Engine
