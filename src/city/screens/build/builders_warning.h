#pragma once

namespace Velkaro::Kelm {

class BuildersSystem;
class UISystem;

/// Whether a builder is free. If none is, it tells the player so.
bool RequireFreeBuilder(const BuildersSystem& builders, UISystem& ui);

} // namespace Velkaro::Kelm
