/*
 * Runs a frame from plan to picture. Views that target a texture are drawn and read back first;
 * the others are drawn one over another into a shared multisampled scene, which Develop resolves
 * and passes through the camera's effect into the output. Screen lists go on top at the end,
 * untouched by effects. The painters share OpenGL state with this code, so the order of calls
 * matters.
 */
#include "engine/render/gl/renderer.h"

#include "engine/window/screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Velkaro::Engine::Gl {

namespace {

// Makes one oversized triangle from the vertex number alone. Numbers 0, 1 and 2 give the corners
// (-1, -1), (3, -1) and (-1, 3), which cover the screen, with vUv running from 0 to 1 across the
// visible part.
constexpr const char* WholeScreenShader = R"(
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";

// Fetches the texel at the fragment's own pixel, so picture and output must have the same size.
// The vignette starts 0.3 from the middle; corners, at about 0.71, are darkened almost fully.
constexpr const char* EffectShader = R"(
in vec2 vUv;

uniform sampler2D uPicture;
uniform vec4 uColor;
uniform float uSaturation, uFlash, uVignette;

out vec4 result;

void main() {
    vec3 color = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0).rgb;
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, uSaturation) * uColor.rgb;
    color *= 1.0 - uVignette * smoothstep(0.3, 0.8, distance(vUv, vec2(0.5)));
    result = vec4(mix(color, vec3(1.0), uFlash), 1.0);
})";

void ReadBack(const ColorTarget& source, Texture& picture) {
    const Vec2Int size = source.size;
    const int pitch = size.x * 4;
    std::vector<std::uint8_t> pixels(pitch * size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, source.framebuffer);
    // Rows of four-byte pixels always meet the default pack alignment of 4, so they arrive without
    // gaps.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The rows arrive bottom first.
    picture.Write({0, 0}, size, &pixels[pitch * (size.y - 1)], -pitch);
}

} // namespace

Renderer::Renderer() : _effect(WholeScreenShader, EffectShader) {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Rows of one-byte glyph textures can have any width, and the default alignment of 4 would
    // misread them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Renderer::Draw() {
    DrawFrame(0);
}

Texture Renderer::Capture() {
    const ColorTarget target(Screen::Size());
    DrawFrame(target.framebuffer);
    Texture picture(target.size, TextureFormat::Rgba);
    ReadBack(target, picture);
    return picture;
}

void Renderer::DrawFrame(GLuint output) {
    _plan.Build();
    _meshes.BeginFrame(_plan);
    _lists.BeginFrame();

    std::span<const ViewPlan> views = _plan.Views();
    // Stops at the first view without a target texture, so it relies on the plan placing those
    // with one in front.
    for (; !views.empty() && views.front().camera->targetTexture; views = views.subspan(1))
        DrawSnapshot(views.front());

    const Vec2Int size = Screen::Size();
    if (!views.empty() && (!_scene || _scene->resolved.size != size))
        _scene.emplace(size);
    for (const ViewPlan& view : views) {
        DrawView(view, *_scene, &view == &views.front());
        // The last view is developed even without an effect, as that is how the scene reaches the
        // output. An earlier effect goes back into the scene, so later views are drawn over it
        // unaffected. Resolve has copied the scene by then, so it is not read while written.
        if (&view == &views.back())
            Develop(*view.camera, *_scene, output);
        else if (view.camera->effect)
            Develop(*view.camera, *_scene, _scene->framebuffer);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, output);
    glViewport(0, 0, size.x, size.y);
    if (views.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    Mat4 pixelsToClip = glm::ortho<float>(0, static_cast<float>(size.x), 0, static_cast<float>(size.y));
    // Flattens depth, so no vertex is cut off by the near or far plane.
    pixelsToClip[2][2] = 0;
    for (const DrawQueue::Entry& entry : _plan.Lists().OnScreen())
        _lists.Draw(*entry.list, pixelsToClip, true);
}

void Renderer::DrawSnapshot(const ViewPlan& view) {
    Texture& picture = *view.camera->targetTexture;
    const SceneTarget scene(picture.Size());
    const ColorTarget developed(picture.Size());
    DrawView(view, scene, true);
    Develop(*view.camera, scene, developed.framebuffer);
    ReadBack(developed, picture);
}

void Renderer::DrawView(const ViewPlan& view, const SceneTarget& target, bool isFirst) {
    // Has to come before the target is bound, since it switches framebuffer and viewport.
    _meshes.DrawShadows(view);

    const Color& background = view.camera->background;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.resolved.size.x, target.resolved.size.y);
    glClearColor(background.r, background.g, background.b, 1);
    // Each view starts with fresh depth, so a later camera draws over an earlier one whatever the
    // distances.
    glClear(GL_DEPTH_BUFFER_BIT | (isFirst ? GL_COLOR_BUFFER_BIT : 0));
    _meshes.Draw(_plan, view);
    for (const DrawQueue::Entry& entry : _plan.Lists().InWorld())
        if (view.camera->Sees(entry.layer))
            _lists.Draw(*entry.list, view.worldToClip * entry.toWorld, entry.onTop);
}

void Renderer::Develop(const Camera& camera, const SceneTarget& source, GLuint output) {
    const Material& effect = camera.effect ? *camera.effect : _noEffect;
    source.Resolve();
    // Must follow Resolve, which binds other framebuffers. The viewport is still the one DrawView
    // set.
    glBindFramebuffer(GL_FRAMEBUFFER, output);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    _effect.Use();
    _effect.Set("uColor", effect.color);
    _effect.Set("uSaturation", effect.saturation);
    _effect.Set("uFlash", effect.flashAmount);
    _effect.Set("uVignette", effect.vignette);
    glBindTexture(GL_TEXTURE_2D, source.resolved.image);
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace Velkaro::Engine::Gl
