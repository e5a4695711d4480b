#include "engine/core/call_stack.h"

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

} // namespace

std::string CallStack() {
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    return Describe(frames.data(), count, 1);
}

StackFrames StackFrames::Here() {
    StackFrames here;
    here._count = backtrace(here._frames.data(), static_cast<int>(here._frames.size()));
    return here;
}

std::string StackFrames::ToText() const {
    return Describe(_frames.data(), _count, 1);
}

} // namespace Velkaro::Engine
