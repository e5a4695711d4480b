#pragma once

#include <string>

namespace Velkaro::Engine {

/// Shows a web address in the system's browser or store. Without a window it is only logged.
void OpenUrl(const std::string& url);

} // namespace Velkaro::Engine
