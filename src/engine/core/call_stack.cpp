#include "engine/core/call_stack.h"

#include <algorithm>
#include <cstdlib>
#include <execinfo.h>
#include <memory>
#include <string_view>

namespace Velkaro::Engine {

namespace {

/// Leaves out the first `skipped` frames.
std::string Describe(void* const* frames, int count, int skipped) {
    if (count <= skipped)
        return {};
    const std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);

    std::string stack;
    for (int i = skipped; symbols && i < count; ++i) {
        // The folder could give away the user's name.
        const std::string_view symbol = symbols.get()[i];
        stack.append(symbol.substr(symbol.rfind('/') + 1)).append("\n");
    }
    return stack;
}

/// How many frames stand before the one that `returnTo` lies in: the taker's own, and any that a tool wrapped
/// around `backtrace` (as a sanitiser does).
int FramesBefore(void* const* frames, int count, const void* returnTo) {
    for (int i = 0; i < count; ++i)
        if (frames[i] == returnTo)
            return i;
    return std::min(count, 1);
}

} // namespace

[[gnu::noinline]] std::string CallStack() {
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    return Describe(frames.data(), count, FramesBefore(frames.data(), count, __builtin_return_address(0)));
}

[[gnu::noinline]] StackFrames StackFrames::Here() {
    StackFrames here;
    const int count = backtrace(here._frames.data(), static_cast<int>(here._frames.size()));
    const int before = FramesBefore(here._frames.data(), count, __builtin_return_address(0));
    std::copy(here._frames.begin() + before, here._frames.begin() + count, here._frames.begin());
    here._count = count - before;
    return here;
}

std::string StackFrames::ToText() const {
    return Describe(_frames.data(), _count, 0);
}

} // namespace Velkaro::Engine
