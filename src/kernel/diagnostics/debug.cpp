/*
 * Reads the runtime's development flag, switches the engine's log through one shared flag, and
 * cuts text into pieces by character.
 */
#include "kernel/diagnostics/debug.h"

#include "engine/core/error.h"
#include "engine/core/log_switch.h"
#include "engine/runtime/runtime.h"
#include "engine/text/utf8.h"

namespace Velkaro::Core::Debug {

bool IsDebugBuild() {
    return Runtime::Current().IsDevelopment();
}

void DisableLogs() {
    Engine::Log::enabled = false;
}

void EnableLogs() {
    Engine::Log::enabled = true;
}

std::vector<std::string> Chop(std::string_view value, int length) {
    if (length < 1)
        throw Error("A piece cannot be {} characters long", length);
    // Decoding first keeps a cut from falling inside a multi-byte character; seven characters at
    // length 3 give pieces of 3, 3 and 1.
    const std::u32string characters = Utf8::Decode(value);
    std::vector<std::string> pieces;
    for (std::size_t first = 0; first < characters.size(); first += length)
        pieces.push_back(Utf8::Encode(characters.substr(first, length)));
    return pieces;
}

} // namespace Velkaro::Core::Debug
