#pragma once

#include "engine/fwd.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Velkaro::Engine::Files {

/// Where this run keeps what must outlast it.
const std::filesystem::path& DataFolder();

/// Throws when the file is missing or cannot be read.
std::string Read(const std::filesystem::path& file);
std::optional<std::string> TryRead(const std::filesystem::path& file);

/// Writes beside the file, syncs and renames, so that a crash leaves either the old bytes or the new ones.
/// Makes the folders on the way. Throws on failure, and the old file stays.
void Replace(const std::filesystem::path& file, std::string_view bytes);

/// Renames a file that cannot be used to the first free "<name>.damaged", "<name>.damaged-2", ..., which it returns.
std::filesystem::path SetAside(const std::filesystem::path& file);

} // namespace Velkaro::Engine::Files
