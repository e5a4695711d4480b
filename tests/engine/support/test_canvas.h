#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"
#include "tests/engine/support/test_finger.h"

#include <gmock/gmock.h>

namespace Velkaro::Testing {

/// A screen of 1000 x 1000 pixels with one unscaled canvas, and a finger.
class CanvasTest : public testing::Test {
protected:
    CanvasTest() { Screen::SetSize({1000, 1000}); }

    /// `children` is a YAML list in flow style, without its brackets.
    void Load(std::string_view children) {
        engine.LoadScene(
            fmt::format("- {{name: Canvas, RectTransform: {{}}, Canvas: {{}}, children: [{}]}}", children));
        engine.Step();
    }

    /// Left, bottom, width and height in whole pixels.
    std::array<int, 4> BoxOf(std::string_view name) {
        const Rect rect = RectTransform::Of(engine.Find(name)).ScreenRect();
        return {RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width), RoundToInt(rect.height)};
    }

    /// What the screen canvases draw now.
    const DrawList& Draw() {
        static const DrawList nothing;
        DrawQueue queue;
        DrawListsWanted().Emit(queue);
        return queue.OnScreen().empty() ? nothing : *queue.OnScreen().front().list;
    }

    TestEngine engine;
    TestFinger finger{engine};
};

} // namespace Velkaro::Testing
