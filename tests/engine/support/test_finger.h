#pragma once

#include "tests/engine/support/test_engine.h"

namespace Velkaro::Testing {

/// Touches the screen through the real input feed. Each action takes the frames that it needs to be seen.
class TestFinger {
public:
    explicit TestFinger(TestEngine& engine, int id = 0) : _engine(engine), _id(id) {}

    /// The middle of an interface element, in pixels.
    Vec2 CenterOf(std::string_view nameOrPath) const;

    void Press(Vec2 point);
    void Press(std::string_view nameOrPath) { Press(CenterOf(nameOrPath)); }
    void MoveBy(Vec2 distance, int frames = 1);
    void Release();
    void Tap(Vec2 point);
    void Tap(std::string_view nameOrPath) { Tap(CenterOf(nameOrPath)); }

private:
    TestEngine& _engine;
    int _id;
    Vec2 _position{0};
};

} // namespace Velkaro::Testing
