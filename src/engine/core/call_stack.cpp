#include "engine/core/call_stack.h"

#include <array>
#include <cstdlib>
#include <execinfo.h>
#include <memory>
#include <string_view>

namespace Velkaro::Engine {

std::string CallStack() {
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    const std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames.data(), count), std::free);

    std::string stack;
    for (int i = 1; symbols && i < count; ++i) {
        // The folder could give away the user's name.
        const std::string_view symbol = symbols.get()[i];
        stack.append(symbol.substr(symbol.rfind('/') + 1)).append("\n");
    }
    return stack;
}

} // namespace Velkaro::Engine
