#pragma once

#include "engine/window/surface.h"

union SDL_Event;

namespace Velkaro::Engine {

/// The game's window: shows each frame of the current runtime, and reports devices, size, focus and closing to it.
class Window final : public Object {
public:
    Window(const std::string& title, std::optional<Vec2Int> size);

    /// Runs frames at the runtime's target rate until a quit is asked for: by the game, the user, SIGINT or SIGTERM.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    Vec2 ToScreen(int x, int y) const;
    void ReportSize();

    Surface _surface;
};

} // namespace Velkaro::Engine
