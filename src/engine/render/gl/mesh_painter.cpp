/*
 * Draws instanced meshes in two passes per view: depth from the sun into a shadow map, then lit
 * colour that looks that map up. BeginFrame uploads the whole frame's instances once, and each
 * MeshDraw then names a slice of them, so it must run before DrawShadows and Draw. All drawing
 * ends in Submit, which uploads a mesh the first time it is met and expects the right program to
 * be in use already. The three programs share one vertex shader.
 */
#include "engine/render/gl/mesh_painter.h"

#include "engine/runtime/time.h"
#include "engine/scene/pose.h"

namespace Velkaro::Engine::Gl {

namespace {

// These numbers must match the locations in VertexShader. The three matrix rows take 3, 4 and 5,
// which puts Tint at 6.
enum Attribute : GLuint { Position, Normal, VertexColor, FirstRow, Tint = FirstRow + 3 };

/// Every wave repeats after this many seconds, so the time that the shader sees stays small and exact.
constexpr double WavePeriod = 200 * glm::pi<double>();

// Each column of aRows holds one row of the model matrix, so the vector stands on the left.
// Dividing the normal by the squared scale before transforming it keeps it upright to a stretched
// face: with x scaled by 2, (1, 1, 0) becomes (0.25, 1, 0) and then (0.5, 1, 0). `invariant` makes
// the depth-only and the shading programs agree on depth to the last bit; otherwise see-through
// models would fail the test against their own depth. The alpha of a vertex colour means glow, not
// opacity.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat3x4 aRows;
layout(location = 6) in vec4 aTint;

uniform mat4 uWorldToClip, uWorldToShadow;
uniform float uShadowPixel, uCover, uSaturation, uGlow;
uniform vec3 uToSun, uSun, uSky, uGround;
uniform vec4 uColor;

invariant gl_Position;
out vec3 vWorld, vShadow;
out vec4 vColor;
flat out vec3 vAmbient, vSun;

void main() {
    vWorld = vec4(aPosition, 1.0) * aRows;
    gl_Position = uWorldToClip * vec4(vWorld, 1.0);

    mat3 axes = mat3(aRows);
    vec3 squaredScale = axes[0] * axes[0] + axes[1] * axes[1] + axes[2] * axes[2];
    vec3 normal = normalize((aNormal / max(squaredScale, 1e-12)) * axes);
    // Looking the shadow up a little off the surface keeps a face from shading itself.
    vShadow = (uWorldToShadow * vec4(vWorld + normal * uShadowPixel * 3.5, 1.0)).xyz * 0.5 + 0.5;

    vColor = vec4(mix(aColor.rgb, vec3(1.0), uCover), 1.0) * uColor * aTint;
    vColor.rgb = mix(vec3(dot(vColor.rgb, vec3(0.3, 0.59, 0.11))), vColor.rgb, uSaturation);

    // Faces are flat, so all but the shadow is worked out here. Light adds up in squared, near linear, values.
    float glow = max(aColor.a, uGlow);
    vec3 ambient = mix(uGround, uSky, normal.y * 0.5 + 0.5) * (1.0 - 0.12 * normal.x);
    vAmbient = mix(ambient, vec3(1.0), glow);
    vSun = uSun * max(dot(normal, uToSun), 0.0) * (1.0 - glow);
})";

// Gives no colour, so what would land in a colour buffer is undefined. Draw therefore masks colour
// off while using it.
constexpr const char* DepthShader = "void main() {}";

/// Is followed by a `Surface` function, which gives the unlit colour.
constexpr const char* LightingShader = R"(
in vec3 vWorld, vShadow;
in vec4 vColor;
flat in vec3 vAmbient, vSun;

uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength, uFlash, uHazeStart, uHazeRate;
uniform vec3 uEye;
uniform vec4 uBackground;

out vec4 result;

vec3 Surface();

float Sunlight() {
    vec2 fromMiddle = abs(vShadow.xy - 0.5);
    float strength = uShadowStrength * (1.0 - smoothstep(0.46, 0.5, max(fromMiddle.x, fromMiddle.y)));
    if (strength <= 0.0 || vSun == vec3(0.0))
        return 1.0;
    float pixel = 1.5 / float(textureSize(uShadowMap, 0).x);
    float lit = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            lit += textureLod(uShadowMap, vShadow + vec3(vec2(x, y) * pixel, 0.0), 0.0);
    return mix(1.0, lit / 9.0, strength);
}

void main() {
    vec3 color = Surface() * sqrt(vAmbient + vSun * Sunlight());
    color = mix(color, vec3(1.0), uFlash);
    color = mix(color, uBackground.rgb, clamp((distance(vWorld, uEye) - uHazeStart) * uHazeRate, 0.0, 1.0));
    result = vec4(color * vColor.a, vColor.a);
})";

// Completes LightingShader, which declares Surface and calls it from main.
constexpr const char* PlainSurface = "vec3 Surface() { return vColor.rgb; }";

// Working from world positions lets the pattern run on across neighbouring meshes. A crest shows
// only while sin(phase) is above 0, since `life` and so its thickness are 0 otherwise. It thins to
// nothing about 0.245 from its middle; with up to 0.15 of random shift and 0.06 of drift that
// makes 0.455, less than the half cell of 0.5, so no crest is cut off at a cell's side. Raising
// those numbers can break this. `blur` is measured before `floor`, which would make the derivative
// jump.
constexpr const char* WaterSurface = R"(
uniform float uTime;

vec3 Surface() {
    vec2 p = vWorld.xz;
    float swell = sin(p.x * 0.43 + 1.7 * sin(p.y * 0.31 + uTime * 0.2)) * sin(p.y * 0.52 + p.x * 0.17 - uTime * 0.3);
    vec3 color = vColor.rgb * (1.0 + swell * vec3(0.09, 0.045, 0.02));

    // Each cell of a staggered grid has one small crest, which rises, drifts and sinks in its own time.
    vec2 grid = p * vec2(0.62, 1.05);
    float blur = fwidth(grid.y);
    grid.x += floor(grid.y) * 0.37;
    vec2 cell = mod(floor(grid), 64.0);
    vec2 chance = fract(sin(vec2(dot(cell, vec2(12.99, 78.23)), dot(cell, vec2(39.35, 11.14)))) * 437.585);
    float phase = uTime * 0.7 + chance.x * 40.0;
    float life = smoothstep(0.0, 1.0, sin(phase));
    vec2 at = fract(grid) - 0.5 - (chance - 0.5) * vec2(0.3, 0.6) + vec2(cos(phase) * 0.06, 0.0);
    float thickness = 0.034 * life * (1.0 - at.x * at.x / 0.06);
    float crest = clamp((thickness - abs(at.y - 0.028 * cos(at.x * 26.0 + uTime))) / blur, 0.0, 1.0);
    return mix(color, vec3(0.93, 0.99, 1.0), crest * 0.55);
})";

// Undoes in advance the square root that LightingShader takes of the summed light. A 0.5 sky alone
// comes out as sqrt(0.25) = 0.5, while two such lights give about 0.71 instead of 1.
Vec3 Squared(const Color& color) {
    return {color.r * color.r, color.g * color.g, color.b * color.b};
}

} // namespace

MeshPainter::Uploaded::Uploaded(const Mesh& mesh) {
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, vertices, mesh.Vertices(), GL_STATIC_DRAW);
    SetAttribute(Position, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetAttribute(Normal, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetAttribute(VertexColor, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    // Advances these once per instance, not per vertex. Their pointers are left to Submit, because
    // the place in the instance buffer differs from draw to draw.
    for (GLuint attribute = FirstRow; attribute <= Tint; ++attribute)
        glVertexAttribDivisor(attribute, 1);
}

MeshPainter::MeshPainter()
    : _depthOnly(VertexShader, DepthShader),
      _surface(VertexShader, (std::string(LightingShader) + PlainSurface).c_str()),
      _water(VertexShader, (std::string(LightingShader) + WaterSurface).c_str()) {
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, FramePlan::ShadowMapSize, FramePlan::ShadowMapSize);
    SetSampling();
    // A sampler2DShadow needs comparison switched on, or its results are undefined. With linear
    // filtering each lookup already blends neighbouring comparisons.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap, 0);
}

void MeshPainter::BeginFrame(const FramePlan& plan) {
    std::erase_if(_meshes, [](const auto& entry) { return !entry.first; });
    Upload(GL_ARRAY_BUFFER, _instances, plan.Instances(), GL_STREAM_DRAW);
}

void MeshPainter::DrawShadows(const ViewPlan& view) {
    // The map keeps its old contents here, which does no harm, because SetView sets the shadow
    // strength to 0 in the same case.
    if (view.shadows.empty())
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glViewport(0, 0, FramePlan::ShadowMapSize, FramePlan::ShadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, more so on steep faces. Together with the shift
    // along the normal in VertexShader it keeps surfaces from shading themselves.
    glPolygonOffset(1.5f, 2);
    _depthOnly.Use();
    _depthOnly.Set("uWorldToClip", view.worldToShadow);
    for (const MeshDraw& draw : view.shadows)
        Submit(draw);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Expects the target framebuffer to be bound with its viewport set and its depth cleared. Solid
// meshes go first, so that they hide see-through ones behind them.
void MeshPainter::Draw(const FramePlan& plan, const ViewPlan& view) {
    SetView(_surface, plan, view);
    SetView(_water, plan, view);
    // Must directly follow the SetView for water, which leaves that program in use. The shader
    // multiplies time by 0.2, 0.3, 0.7 and 1, which makes 20, 30, 70 and 100 whole turns in one
    // period, so the wrap does not show. A new factor has to come out whole too.
    _water.Set("uTime", static_cast<float>(std::fmod(Time::Now(), WavePeriod)));
    // Goes to unit 0, the default of uShadowMap, which is the active unit at this point.
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    glEnable(GL_DEPTH_TEST);

    glDisable(GL_BLEND);
    for (const MeshDraw& draw : view.solid)
        Shade(draw);

    // With its depth laid down first, only the nearest skin of a see-through model shows, not its insides.
    glEnable(GL_BLEND);
    for (const MeshDraw& draw : view.seeThrough) {
        _depthOnly.Use();
        _depthOnly.Set("uWorldToClip", view.worldToClip);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        Submit(draw);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // Passes at equal depth only because Renderer sets the depth test to GL_LEQUAL.
        Shade(draw);
    }
    // The lists and the triangle in Renderer::Develop rely on this. That triangle runs
    // counter-clockwise and would be culled, as clockwise is the front.
    glDisable(GL_CULL_FACE);
}

// Uniforms belong to a program and keep their values, so both shading programs are set once per
// view and Shade adds only what differs per draw.
void MeshPainter::SetView(Program& program, const FramePlan& plan, const ViewPlan& view) {
    const Lighting& light = plan.GetLighting();
    program.Use();
    program.Set("uWorldToClip", view.worldToClip);
    program.Set("uWorldToShadow", view.worldToShadow);
    program.Set("uShadowPixel", view.shadowPixel);
    program.Set("uShadowStrength", view.shadows.empty() ? 0 : light.shadowStrength);
    program.Set("uToSun", -plan.SunDirection());
    program.Set("uSun", Squared(light.sun) * light.sunIntensity);
    program.Set("uSky", Squared(light.sky));
    program.Set("uGround", Squared(light.ground));
    program.Set("uEye", PositionOf(view.camera->GetTransform()));
    program.Set("uBackground", view.camera->background);
    program.Set("uHazeStart", light.hazeStart);
    // With haze from 50 to 150 the rate is 0.01, and a point 100 away is half hazed. An end that
    // is not beyond the start turns haze off instead of dividing by zero.
    program.Set("uHazeRate", light.hazeEnd > light.hazeStart ? 1 / (light.hazeEnd - light.hazeStart) : 0);
}

void MeshPainter::Shade(const MeshDraw& draw) {
    const Material& material = *draw.material;
    Program& program = material.shading == Shading::Water ? _water : _surface;
    program.Use();
    program.Set("uColor", material.color);
    program.Set("uCover", material.cover);
    program.Set("uSaturation", material.saturation);
    // Full glow turns the ambient light white and the sun black, so the colour passes through
    // unlit.
    program.Set("uGlow", material.shading == Shading::Unlit ? 1 : material.glow);
    program.Set("uFlash", std::max(material.flashAmount, material.hitBlend));
    Submit(draw);
}

void MeshPainter::Submit(const MeshDraw& draw) {
    // Builds the upload only if the mesh has no entry yet.
    glBindVertexArray(_meshes.try_emplace(draw.mesh, *draw.mesh).first->second.layout);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // The instanced draw call has no parameter for a first instance, so the attribute pointers are
    // moved to the slice instead. The row offsets assume that `rows` is the first member of
    // MeshInstance.
    const std::size_t start = draw.firstInstance * sizeof(MeshInstance);
    for (GLuint row = 0; row < 3; ++row)
        SetAttribute(FirstRow + row, 4, GL_FLOAT, sizeof(MeshInstance), start + row * sizeof(MeshInstance::rows[0]));
    SetAttribute(Tint, 4, GL_UNSIGNED_BYTE, sizeof(MeshInstance), start + offsetof(MeshInstance, tint));
    SetEnabled(GL_CULL_FACE, !draw.twoSided);
    glDrawArraysInstanced(GL_TRIANGLES, 0, static_cast<GLsizei>(draw.mesh->Vertices().size()),
                          static_cast<GLsizei>(draw.instanceCount));
}

} // namespace Velkaro::Engine::Gl
