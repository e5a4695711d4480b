#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"

#include <span>
#include <vector>

namespace Velkaro::Engine {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal = AxisUp;
    /// sRGB. The fourth byte is how far the vertex glows.
    glm::u8vec4 color{255, 255, 255, 0};
};

/// A model: triangles with coloured vertices, clockwise from outside. Its file is a list of shapes, which is baked on
/// load; see docs/content/models.md. It never changes once it has been drawn.
class Mesh : public Asset {
public:
    static void Describe(Type<Mesh>& type);

    Mesh() = default;
    /// Three vertices for each triangle.
    explicit Mesh(std::vector<MeshVertex> vertices);

    std::span<const MeshVertex> Vertices() const { return _vertices; }
    const Bounds& GetBounds() const { return _bounds; }

private:
    void SetShapes(const Json& shapes);
    void SetVertices(std::vector<MeshVertex> vertices);

    std::vector<MeshVertex> _vertices;
    Bounds _bounds;
};

} // namespace Velkaro::Engine
