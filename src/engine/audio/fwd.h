#pragma once

// The sound's classes, for headers that only name them.

#include "engine/fwd.h"

namespace Velkaro::Engine {

class AudioClip;
class AudioListener;
class AudioSource;

} // namespace Velkaro::Engine
