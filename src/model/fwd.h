#pragma once

// The model's classes, for headers that only name them.

#include "engine/fwd.h"

namespace Velkaro::Core {

struct BundleModel;
class IGameDynamicModel;
class IGameStaticModel;
struct InAppStaticModel;
struct InGameStaticModel;
class UserModel;

} // namespace Velkaro::Core
