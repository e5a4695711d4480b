#pragma once

// The navigation's classes, for headers that only name them.

#include "engine/fwd.h"

namespace Velkaro::Engine {

class HexGrid;
class PathGrid;
class PathRequester;
struct PathResult;

} // namespace Velkaro::Engine
