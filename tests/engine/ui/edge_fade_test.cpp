#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

namespace Velkaro::Testing {
namespace {

using Engine::EdgeFade;

TEST(EdgeFadeTest, FadesOverTheWayIntoEachMarginAndIsGoneInIt) {
    // A 1080 x 1920 picture that keeps 300 at the top and 200 at the right, fading over 100 more.
    const Vec2 size(1080, 1920);
    const Vec4 margins(0, 300, 200, 0);
    struct Case {
        Vec2 point;
        float visibility;
    };
    const Case cases[] = {
        {{540, 960}, 1},   {{540, 1520}, 1},   {{540, 1570}, 0.5f}, {{540, 1620}, 0},    {{540, 1900}, 0},
        {{780, 960}, 1},   {{830, 960}, 0.5f}, {{880, 960}, 0},     {{1200, 960}, 0},    {{-10, 960}, 0},
        {{50, 960}, 0.5f}, {{540, 20}, 0.2f},  {{830, 1570}, 0.5f}, {{870, 1610}, 0.1f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EdgeFade::Visibility(c.point, size, margins, 100), c.visibility, 1e-4f)
            << c.point.x << " " << c.point.y;
    // Without a way in, it is there or not.
    EXPECT_EQ(EdgeFade::Visibility({540, 1619}, size, margins, 0), 1);
    EXPECT_EQ(EdgeFade::Visibility({540, 1621}, size, margins, 0), 0);
}

} // namespace
} // namespace Velkaro::Testing
