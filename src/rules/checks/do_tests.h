#pragma once

#include "rules/checks/suites.h"

#include <iosfwd>

namespace Velkaro::Core::RuleChecks {

/// Runs every case of the suites on the fixtures below `folder`, then reports each failure and a summary.
/// True when all passed.
bool DoTests(const std::vector<Suite>& suites, const std::filesystem::path& folder, std::ostream& report);

} // namespace Velkaro::Core::RuleChecks
