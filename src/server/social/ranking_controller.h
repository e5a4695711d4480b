#pragma once

namespace Velkaro::Core {

/// Holds the rankings. A reply's "rankingData" fills the listed members of whichever one is bound.
class IRankingController {
public:
    virtual ~IRankingController() = default;
};

} // namespace Velkaro::Core
