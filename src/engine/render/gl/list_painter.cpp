/*
 * Paints draw lists as indexed, blended triangles and keeps a GPU copy of each list and texture
 * between frames. Draw finds the list's copy, uploads it again if the version differs, then binds
 * each batch's two textures through Bind, which passes changed rows on to UploadRows. Colours are
 * premultiplied both in the shader and in the uploaded pixels, to suit the blend function that
 * Renderer sets.
 */
#include "engine/render/gl/list_painter.h"

namespace Velkaro::Engine::Gl {

namespace {

/// Any smaller, and neighbours in an atlas would bleed into each other.
constexpr GLint SmallestMipLevel = 3;
// Serves a batch that has no clip, so the shader needs no second case.
constexpr Rect Everywhere{-1e9f, -1e9f, 2e9f, 2e9f};

// The paint number arrives as a byte scaled to 0 to 1. A 2 comes in as 2/255, and multiplying and
// rounding makes it exactly 2.0 again for the comparisons in the fragment shader.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec4 aStyle;

uniform mat4 uToClip;

out vec2 vPosition, vUv;
out vec4 vColor, vOutline;
flat out vec4 vStyle;

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vPosition = aPosition.xy;
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vOutline = vec4(aOutline.rgb * aOutline.a, aOutline.a);
    vStyle = vec4(round(aStyle.x * 255.0), aStyle.yzw);
})";

// vUv counts texels, hence the divisions by the texture size. Four texels to a pixel give level
// log2(4) - 0.5 = 1.5. For glyphs, `pixel` is how much the field changes over one screen pixel, so
// an edge fades over about one pixel at any scale, and a field exactly on the edge gives 0.5.
// Clipping compares positions from before uToClip, so it works in the list's own units.
constexpr const char* FragmentShader = R"(
in vec2 vPosition, vUv;
in vec4 vColor, vOutline;
flat in vec4 vStyle; // paint, edge, outline edge, saturation

uniform sampler2D uImage, uGlyphs;
uniform vec4 uClip;

out vec4 result;

void main() {
    result = vColor;
    // The paint is the same all over a triangle, so derivatives are sound inside these branches.
    if (vStyle.x == 1.0) {
        // The less shrunken axis picks the level, so that the squeezed middle of a sliced picture stays sharp.
        float level = log2(max(min(length(dFdx(vUv)), length(dFdy(vUv))), 1.0)) - 0.5;
        vec4 texel = textureLod(uImage, vUv / vec2(textureSize(uImage, 0)), level);
        result *= vec4(mix(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.rgb, vStyle.w), texel.a);
    } else if (vStyle.x == 2.0) {
        float field = texture(uGlyphs, vUv / vec2(textureSize(uGlyphs, 0))).r;
        float pixel = max(length(vec2(dFdx(field), dFdy(field))), 1e-4);
        vec2 inside = clamp((field - vStyle.yz) / pixel + 0.5, 0.0, 1.0);
        result = vColor * inside.x + vOutline * max(inside.y - inside.x, 0.0);
    }
    if (any(lessThan(vPosition, uClip.xy)) || any(greaterThan(vPosition, uClip.zw)))
        result = vec4(0.0);
})";

} // namespace

ListPainter::UploadedList::UploadedList() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    SetAttribute(0, 3, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(DrawVertex), offsetof(DrawVertex, color));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(DrawVertex), offsetof(DrawVertex, outlineColor));
    // Takes four bytes in a row from `paint` on, so the members behind edge, outline edge and
    // saturation must follow it directly, in that order.
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(DrawVertex), offsetof(DrawVertex, paint));
}

ListPainter::ListPainter() : _program(VertexShader, FragmentShader) {
    _program.Use();
    _program.Set("uGlyphs", 1);
}

void ListPainter::BeginFrame() {
    // An entry's key tests false once its object is gone. Erasing the entry deletes its OpenGL
    // objects, so the context must be current.
    const auto isGone = [](const auto& entry) { return !entry.first; };
    std::erase_if(_lists, isGone);
    std::erase_if(_textures, isGone);
}

void ListPainter::Draw(const DrawList& list, const Mat4& toClip, bool onTop) {
    UploadedList& uploaded = _lists[&list];
    glBindVertexArray(uploaded.layout);
    // A new entry has no version yet, which equals no number, so its first draw uploads.
    if (std::exchange(uploaded.version, list.Version()) != list.Version()) {
        Upload(GL_ARRAY_BUFFER, uploaded.vertices, list.Vertices(), GL_DYNAMIC_DRAW);
        // The vertex array records this binding, so the list's layout must already be bound.
        Upload(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices, list.Indices(), GL_DYNAMIC_DRAW);
    }

    SetEnabled(GL_DEPTH_TEST, !onTop);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    _program.Use();
    _program.Set("uToClip", toClip);
    for (const DrawBatch& batch : list.Batches()) {
        Bind(GL_TEXTURE1, batch.glyphs.Get());
        // Unit 0 comes last and so stays active, which MeshPainter::Draw and Renderer::Develop
        // count on when they bind a texture.
        Bind(GL_TEXTURE0, batch.image.Get());
        const Rect clip = batch.clip.value_or(Everywhere);
        _program.Set("uClip", Vec4(clip.Min(), clip.Max()));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
    }
    // glClear obeys the depth mask, so the next view's depth would not be cleared without this.
    glDepthMask(GL_TRUE);
}

void ListPainter::Bind(GLenum unit, const Texture* texture) {
    glActiveTexture(unit);
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, 0);
        return;
    }

    UploadedTexture& uploaded = _textures[texture];
    glBindTexture(GL_TEXTURE_2D, uploaded.image);
    std::pair rows = texture->TakeChangedRows();
    if (const Vec2Int size = texture->Size(); std::exchange(uploaded.size, size) != size) {
        const bool isColor = texture->Format() == TextureFormat::Rgba;
        glTexImage2D(GL_TEXTURE_2D, 0, isColor ? GL_RGBA8 : GL_R8, size.x, size.y, 0, isColor ? GL_RGBA : GL_RED,
                     GL_UNSIGNED_BYTE, nullptr);
        SetSampling(isColor ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SmallestMipLevel);
        // Storage made without data has undefined contents, so a new size needs all rows, not just
        // the changed ones.
        rows = {0, size.y};
    }
    if (rows.first < rows.second)
        UploadRows(*texture, rows.first, rows.second);
}

void ListPainter::UploadRows(const Texture& texture, int first, int end) {
    const int width = texture.Size().x;
    const int pitch = width * texture.BytesPerPixel();
    const auto rows = texture.Pixels().subspan(first * pitch, (end - first) * pitch);
    if (texture.Format() == TextureFormat::Distance) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, end - first, GL_RED, GL_UNSIGNED_BYTE, rows.data());
        return;
    }

    // Premultiplied pixels filter without dark fringes.
    std::vector<std::uint8_t> pixels(rows.begin(), rows.end());
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    // Opaque pixels stay as they are.
    for (std::uint8_t *pixel = pixels.data(), *last = pixel + pixels.size(); pixel != last; pixel += 4)
        for (int channel = 0; channel < 3 && pixel[3] != 255; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, end - first, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace Velkaro::Engine::Gl
