#pragma once

#include "engine/fwd.h"

#include <array>
#include <string>

namespace Velkaro::Engine {

/// The caller's stack for a report, innermost first: a line for each frame, as "program(+offset)".
std::string CallStack();

/// A stack kept for later: taking it is cheap, and it is put into words only when asked.
class StackFrames {
public:
    /// The caller's.
    static StackFrames Here();

    /// As `CallStack` gives it; empty for none.
    std::string ToText() const;
    bool IsEmpty() const { return _count == 0; }

private:
    std::array<void*, 32> _frames{};
    int _count = 0;
};

} // namespace Velkaro::Engine
