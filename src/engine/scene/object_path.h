#pragma once

#include "engine/fwd.h"

#include <string_view>
#include <vector>

namespace Velkaro::Engine {

/// Follows a path whose first step is one of these objects, or "**" for the nearest match at any depth.
SceneObject* FindAmong(const std::vector<SceneObject*>& objects, std::string_view path);

/// Whether the object's path ends with these whole names; with a leading "/", whether it is that path.
bool PathEndsWith(const SceneObject& object, std::string_view ending);

} // namespace Velkaro::Engine
