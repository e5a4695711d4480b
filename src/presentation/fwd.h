#pragma once

// The presentation's classes, for headers that only name them.

#include "engine/fwd.h"

namespace Velkaro::Core {

class ButtonBase;
class FilteredInputModule;
class GameEditor;
class IAssetProvider;
class IDialogService;
class ITutorialsSystem;
class ITxtEventService;
class UISystem;

} // namespace Velkaro::Core
