/*
 * Taps an object at the centre of its screen rectangle, then lets menus settle.
 */
#include "tests/city/support/city_player.h"

#include "engine/ui/rect_transform.h"

namespace Velkaro::Testing {

void CityPlayer::Tap(std::string_view name) {
    TestFinger(*this).Tap(RectTransform::Of(Active(name)).ScreenRect().Center());
    Settle();
}

} // namespace Velkaro::Testing
