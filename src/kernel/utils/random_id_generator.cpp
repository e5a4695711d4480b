/*
 * Puts a random number of at least six digits after the time, to tell apart ids from the same
 * second.
 */
#include "kernel/utils/random_id_generator.h"

#include "engine/runtime/time.h"

#include <fmt/format.h>
#include <limits>

namespace Velkaro::Core::RandomIdGenerator {

std::string GenerateNewId() {
    return fmt::format("ID{}-{}", ToInt64(Time::UtcSeconds()), Random().Range(100000, std::numeric_limits<int>::max()));
}

} // namespace Velkaro::Core::RandomIdGenerator
