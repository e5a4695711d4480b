#include "engine/render/mesh.h"

#include "engine/reflect/type.h"
#include "engine/render/model_baker.h"

namespace Velkaro::Engine {

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
    Bounds carried{matrix * Vec4(bounds.center, 1)};
    for (int axis = 0; axis < 3; ++axis)
        carried.size += glm::abs(Vec3(matrix[axis])) * bounds.size[axis];
    return carried;
}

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
    Vec3 min = _vertices.empty() ? Vec3(0) : _vertices.front().position;
    Vec3 max = min;
    for (const MeshVertex& vertex : _vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    _bounds = {(min + max) / 2.0f, max - min};
}

} // namespace Velkaro::Engine
