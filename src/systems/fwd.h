#pragma once

// The systems's classes, for headers that only name them.

#include "engine/fwd.h"

namespace Velkaro::Core {

class Building;
class BuildingSystem;
class IInAppSystem;
class IInGameSystem;
class INativeInAppSystem;
class ISale;
class ISalesSystem;
class Inventory;
class Item;
class ItemSystem;
class UserController;
class UserView;

} // namespace Velkaro::Core
