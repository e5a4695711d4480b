#pragma once

// The interface's classes, for headers that only name them.

#include "engine/fwd.h"

namespace Velkaro::Engine {

class Button;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class Dropdown;
class Image;
class Label;
class LayoutElement;
class RectTransform;
class ScrollView;
class Slider;
class Sprite;
class Toggle;
class ToggleGroup;
class UIParticleAttractor;
class UIParticleEmitter;

} // namespace Velkaro::Engine
