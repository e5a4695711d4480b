#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <array>

namespace Velkaro::Engine {

class Material;
class Texture;

/// How a box lies towards a frustum.
enum class Overlap { None, Part, Whole };

/// What a camera sees. The normals point inwards: left, right, bottom, top, near, far.
struct Frustum {
    static Frustum Of(const Mat4& worldToClip);

    /// May be true of a box just outside a corner.
    bool Intersects(const Bounds& box) const;
    bool Intersects(const Vec3& center, float radius) const {
        for (const auto& [normal, distance] : planes)
            if (normal.x * center.x + normal.y * center.y + normal.z * center.z + distance < -radius)
                return false;
        return true;
    }
    /// None or Whole only where the box lies clear of every plane, or within all of them, by more than the rounding
    /// of a test of anything inside it, whose answer it then gives; Part otherwise. Then `across` gets a bit for each
    /// plane (in their order) within which the box does not lie so: only those can fail a test of what is inside.
    Overlap Classify(const Vec3& min, const Vec3& max, std::uint8_t* across = nullptr) const;

    std::array<Plane, 6> planes;
};

/// Draws the world as seen along its object's +z. Viewport points run from 0 to 1, screen points are pixels; both start
/// at the lower left, and their z is the distance ahead of the camera.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The first running camera tagged "MainCamera", or else the first that draws on the screen; null without one.
    static Camera* Main();

    Vec2Int PixelSize() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Frustum GetFrustum() const;
    bool Sees(std::string_view layer) const;

    /// These start on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;
    Vec3 WorldToViewportPoint(const Vec3& point) const;
    Vec3 WorldToScreenPoint(const Vec3& point) const;
    Vec3 ViewportToWorldPoint(const Vec3& point) const;
    Vec3 ScreenToWorldPoint(const Vec3& point) const;

    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// A higher one draws later. Only the first camera clears the screen to its background.
    int depth = 0;
    Color background{0.66f, 0.85f, 0.94f};
    /// The layers that it draws; all of them when empty.
    std::vector<std::string> cullingMask;
    /// The finished picture is copied through this material.
    std::shared_ptr<Material> effect;
    /// Receives the picture in place of the screen. Reading it back is slow: this is for snapshots.
    std::shared_ptr<Texture> targetTexture;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the size of the view at that distance.
    Vec2 HalfExtent(float distance) const;
};

} // namespace Velkaro::Engine
