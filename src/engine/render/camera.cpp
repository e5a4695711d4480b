/*
 * Turns a camera's settings and transform into matrices, rays and frustum planes, and converts
 * points between world, viewport and screen. The point conversions use `HalfExtent` instead of
 * inverting the projection matrix, so a change to how the view is sized must be made in both.
 * Frustum tests work in world space, on planes taken from the combined projection and view matrix.
 * Enabled cameras enter themselves in the current `RenderWorld`, where `Main` looks for them.
 */
#include "engine/render/camera.h"

#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/render_world.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/window/screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Velkaro::Engine {

Frustum Frustum::Of(const Mat4& worldToClip) {
    // glm indexes matrices by column, and the planes are sums of rows.
    const Mat4 rows = glm::transpose(worldToClip);
    Frustum frustum;
    for (int side = 0; side < 6; ++side) {
        // A point is in view while x, y and z lie between -w and w. Side 0 is row 3 plus row 0,
        // which is x >= -w, the left; side 1 is row 3 minus row 0, the right; side 5 is row 3
        // minus row 2, the far plane. The near plane is right only for a depth from -1 to 1, as
        // the `_NO` projections give.
        const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 == 0 ? 1.0f : -1.0f);
        // Unit normals make plane distances real lengths, which the sphere test compares with a
        // radius. The lower limit avoids dividing by zero.
        const float length = std::max(glm::length(Vec3(plane)), std::numeric_limits<float>::min());
        frustum.planes[side] = {Vec3(plane) / length, plane.w / length};
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& box) const {
    return std::ranges::all_of(planes, [&](const Plane& plane) {
        // `size` is the full extent, hence the half. A box of size 2 against the normal (1, 0, 0)
        // reaches 1 from its center, so it fails once the center is more than 1 outside.
        return plane.DistanceTo(box.center) >= -glm::dot(glm::abs(plane.normal), box.size) / 2;
    });
}

Overlap Frustum::Classify(const Vec3& min, const Vec3& max, std::uint8_t* across) const {
    // The normals have a length of 1, so no term of a test inside the box is larger than these.
    const Vec3 largest = glm::max(glm::abs(min), glm::abs(max));
    const float reach = largest.x + largest.y + largest.z;
    std::uint8_t crossed = 0;
    for (std::size_t side = 0; side < planes.size(); ++side) {
        const auto& [normal, distance] = planes[side];
        const glm::bvec3 ahead = glm::greaterThanEqual(normal, Vec3(0));
        // `mix` takes `max` on each axis where the normal is not negative. For the normal (1, 0,
        // 0) the farthest corner has `max.x` and the nearest has `min.x`.
        const float farthest = glm::dot(normal, glm::mix(min, max, ahead)) + distance;
        const float nearest = glm::dot(normal, glm::mix(max, min, ahead)) + distance;
        // Well beyond the rounding of a float sum of terms of that size.
        const float slack = 1e-5f * (reach + std::abs(distance)) + 1e-4f;
        // Being clearly outside one plane settles it; `across` is then left as it was.
        if (farthest < -slack)
            return Overlap::None;
        // A box inside by less than the slack counts as crossing too. Side 3, the top, sets the
        // bit of value 8.
        if (nearest < slack)
            crossed |= static_cast<std::uint8_t>(1u << side);
    }
    if (across)
        *across = crossed;
    return crossed == 0 ? Overlap::Whole : Overlap::Part;
}

// `targetTexture` is not listed, so scene files do not set it and copies of a template do not
// receive it.
void Camera::Describe(Type<Camera>& type) {
    type.Field<&Camera::orthographic>("orthographic");
    type.Field<&Camera::fieldOfView>("fieldOfView");
    type.Field<&Camera::orthographicSize>("orthographicSize");
    type.Field<&Camera::nearClip>("nearClip");
    type.Field<&Camera::farClip>("farClip");
    type.Field<&Camera::depth>("depth");
    type.Field<&Camera::background>("background");
    type.Field<&Camera::cullingMask>("cullingMask");
    type.Field<&Camera::effect>("effect");
}

// A tagged camera wins even when it comes late in the list or draws to a texture, so the loop
// cannot stop at the first one on screen. The list is in the order in which cameras were enabled.
Camera* Camera::Main() {
    Camera* firstOnScreen = nullptr;
    for (Camera* camera : RenderWorld::Current().cameras) {
        if (camera->Owner().Tag() == "MainCamera")
            return camera;
        if (!firstOnScreen && !camera->targetTexture)
            firstOnScreen = camera;
    }
    return firstOnScreen;
}

Vec2Int Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Screen::Size();
}

float Camera::Aspect() const {
    // Converted to floats before dividing: 1920 by 1080 gives about 1.78, where integers would
    // give 1.
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // Undoes the camera's placement: the point is moved first, then turned by the conjugate, which
    // is the inverse of a unit rotation. Scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())), -transform.Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtent(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

Frustum Camera::GetFrustum() const {
    return Frustum::Of(ProjectionMatrix() * ViewMatrix());
}

bool Camera::Sees(std::string_view layer) const {
    return cullingMask.empty() || std::ranges::find(cullingMask, layer) != cullingMask.end();
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    // With a square view of 90 degrees, (0.5, 0.5) gives (0, 0, 1), straight ahead, and (1, 1)
    // gives (1, 1, 1). Orthographic rays are all parallel.
    const Vec3 ahead = orthographic ? AxisForward : Vec3((point * 2.0f - 1.0f) * HalfExtent(1), 1);
    return {ViewportToWorldPoint({point, nearClip}), Normalized(GetTransform().Rotation() * ahead)};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(point / Vec2(PixelSize()));
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
    const Vec3 local = ViewMatrix() * Vec4(point, 1);
    const Vec2 half = HalfExtent(local.z);
    // In perspective the view shrinks to nothing at the camera's own plane, and the division below
    // would fail. Behind the camera the extent is negative and the point comes out mirrored, so
    // check that z is positive before using x and y.
    if (half.y == 0)
        return {0, 0, local.z};
    return {Vec2(local) / half / 2.0f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const {
    // The 1 leaves z alone, since it is a distance and not a pixel count.
    return ViewportToWorldPoint(point / Vec3(PixelSize(), 1));
}

Vec2 Camera::HalfExtent(float distance) const {
    // At 60 degrees and a distance of 10 this is 10 * tan(30°), about 5.77. An orthographic view
    // ignores the distance.
    const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {height * Aspect(), height};
}

void Camera::OnEnable() {
    RenderWorld::Current().cameras.push_back(this);
}

void Camera::OnDisable() {
    // The list holds plain pointers, so a camera must leave it before it is destroyed. The others
    // keep their order, on which `Main` depends.
    std::erase(RenderWorld::Current().cameras, this);
}

} // namespace Velkaro::Engine
