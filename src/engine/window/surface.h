#pragma once

#include "engine/render/texture.h"

#include <memory>

struct SDL_Window;

namespace Velkaro::Engine {

/// A surface with an OpenGL ES 3 context and the renderer that draws on it.
/// Without a display or without OpenGL, making one throws an `Error` of one line.
class Surface {
public:
    /// Needs no display, and is never seen.
    static Surface Offscreen();
    /// As tall as fits the display, unless a size is given.
    static Surface OnDisplay(const std::string& title, std::optional<Vec2Int> size);

    Surface(Surface&&) noexcept;
    ~Surface();

    SDL_Window* Handle() const;
    /// Draws the loaded scenes and shows them.
    void Present();
    /// Draws them at the size of `Screen`, and gives the picture.
    Texture Capture();

private:
    struct Parts;

    explicit Surface(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> _parts;
};

} // namespace Velkaro::Engine
