/*
 * Turns gestures into events of the input feed, with a frame stepped after each event so that the
 * game sees them one by one. The position is remembered between calls, so moves and releases start
 * from where the finger last was.
 */
#include "tests/engine/support/test_finger.h"

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

namespace Velkaro::Testing {

Vec2 TestFinger::CenterOf(std::string_view nameOrPath) const {
    RectTransform& rect = RectTransform::Of(_engine.Find(nameOrPath));
    // Without this, changes made since the last frame would give an outdated middle.
    rect.RebuildLayout();
    return rect.ScreenRect().Center();
}

void TestFinger::Press(Vec2 point) {
    _position = point;
    Runtime::Get<InputFeed>().Press(_id, _position);
    _engine.Step();
}

void TestFinger::MoveBy(Vec2 distance, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The distance is shared out evenly: 30 pixels over 3 frames move 10 in each.
        _position += distance / static_cast<float>(frames);
        Runtime::Get<InputFeed>().Move(_id, _position);
        _engine.Step();
    }
}

void TestFinger::Release() {
    Runtime::Get<InputFeed>().Release(_id, _position);
    _engine.Step();
}

void TestFinger::Tap(Vec2 point) {
    Press(point);
    Release();
}

} // namespace Velkaro::Testing
