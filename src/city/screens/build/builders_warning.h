#pragma once

namespace Velkaro::Kelm {

/// Whether a builder is free. If none is, it tells the player so.
bool RequireFreeBuilder();

} // namespace Velkaro::Kelm
