/*
 * Builds a mesh from a shape list or from ready vertices; both ways end in `SetVertices`, which
 * keeps the bounds in step.
 */
#include "engine/render/mesh.h"

#include "engine/reflect/type.h"
#include "engine/render/model_baker.h"

namespace Velkaro::Engine {

void Mesh::Describe(Type<Mesh>& type) {
    type.Property<nullptr, &Mesh::SetShapes>("shapes");
}

Mesh::Mesh(std::vector<MeshVertex> vertices) {
    SetVertices(std::move(vertices));
}

void Mesh::SetShapes(const Json& shapes) {
    SetVertices(BakeShapes(shapes));
}

void Mesh::SetVertices(std::vector<MeshVertex> vertices) {
    _vertices = std::move(vertices);
    // Reads the member, since the argument has been moved from.
    _bounds = Bounds::Around(_vertices | std::views::transform(&MeshVertex::position));
}

} // namespace Velkaro::Engine
