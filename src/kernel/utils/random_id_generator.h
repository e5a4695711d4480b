#pragma once

#include <string>

namespace Velkaro::Core::RandomIdGenerator {

/// For a new item or building: "ID<Unix seconds>-<random number>".
std::string GenerateNewId();

} // namespace Velkaro::Core::RandomIdGenerator
