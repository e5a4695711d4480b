/*
 * Adds the shared screen components, the UI system and the colour settings to the type registry,
 * in a single call. Plain text models such as AttributeUIModel and StatUIModel are not registered
 * here.
 */
#include "city/types.h"

#include "city/screens/kit/building_bar_widget.h"
#include "city/screens/kit/color_library.h"
#include "city/screens/kit/sound_on_click.h"
#include "city/screens/kit/stat_widget.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/kit/video_button.h"
#include "city/screens/kit/zone_progress_widget.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterKitScreenTypes(TypeRegistry& types) {
    types.Add<UISystem, ColorLibrary, BuildingBarWidget, SoundOnClick, StatWidget, VideoButton, ZoneProgressWidget>();
}

} // namespace Velkaro::Kelm
