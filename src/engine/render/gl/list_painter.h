#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/objects.h"

#include <unordered_map>

namespace Velkaro::Engine::Gl {

/// Draws flat lists: the interface, on the screen and in the world.
class ListPainter {
public:
    ListPainter();

    /// Lets go of the lists and textures that are gone.
    void BeginFrame();
    void Draw(const DrawList& list, const Mat4& toClip, bool onTop);

private:
    struct UploadedList {
        UploadedList();

        VertexArray layout;
        Buffer vertices;
        Buffer indices;
        std::optional<std::uint32_t> version;
    };

    struct UploadedTexture {
        Image image;
        Vec2Int size{0};
    };

    void Bind(GLenum unit, const Texture* texture);
    void UploadRows(const Texture& texture, int first, int end);

    Program _program;
    std::unordered_map<Ref<const DrawList>, UploadedList> _lists;
    std::unordered_map<Ref<const Texture>, UploadedTexture> _textures;
};

} // namespace Velkaro::Engine::Gl
