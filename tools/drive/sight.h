#pragma once

#include "engine/core/math.h"
#include "engine/fwd.h"

#include <vector>

namespace Velkaro::Drive {

/// Something that is there for the player: in the interface, in the world or in the developers' overlay.
struct Sighting {
    std::string path;
    /// The part that is on the screen. None for an object that has no extent, such as a system.
    std::optional<Rect> rect;
    /// Of its own label.
    std::optional<std::string> text;
    /// A tap on its middle would land on it or inside it.
    bool reachable = false;
    /// It is reachable, and answers taps itself.
    bool tappable = false;
};

/// Everything in sight, in hierarchy order.
std::vector<Sighting> LookAround();
/// What a tap would reach and what answers it, in hierarchy order.
std::vector<Sighting> LookForTappable();
/// What has this name, or a path that ends like this, or a name that matches it with `*` for anything and `?` for one
/// character; of several, the first that a tap can reach.
std::optional<Sighting> LookFor(std::string_view name);
/// The active objects of the world, outside the interface and on the screen or not, named as `LookFor` takes it.
std::vector<SceneObject*> FindInWorld(std::string_view name);

} // namespace Velkaro::Drive
