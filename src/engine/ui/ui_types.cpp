/*
 * Enters the interface's classes in the type registry with one call, grouped by their part:
 * rectangles and canvases, layout, what is drawn, controls, then lists and input. `Add` takes the
 * classes as template arguments, so a new one needs its name in a group and its header among the
 * includes.
 */
#include "engine/ui/ui_types.h"

#include "engine/input/input_module.h"
#include "engine/input/unfiltered_input.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_particles.h"

namespace Velkaro::Engine {

void RegisterInterfaceTypes(TypeRegistry& types) {
    types.Add<RectTransform, Canvas, CanvasScaler, SafeAreaAnchors, CanvasGroup, EdgeFade, RectMask, HitArea>();
    types.Add<LayoutElement, RowLayout, ColumnLayout, GridLayout, SizeFitter>();
    types.Add<Sprite, Image, Label, UIParticleEmitter, UIParticleAttractor>();
    types.Add<Button, PressMotion, Toggle, ToggleGroup, Slider, SliderGrip, Dropdown>();
    types.Add<ScrollView, RecyclingList, ListCell, InputModule, UnfilteredInput>();
}

} // namespace Velkaro::Engine
