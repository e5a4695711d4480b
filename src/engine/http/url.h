#pragma once

#include "engine/fwd.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velkaro::Engine {

/// Names and values, in the order in which they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Leaves only letters, digits and "-._~" as they are.
std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);

/// "a=1&b=2": a form's body, or a query.
std::string EncodeForm(const FormFields& fields);
/// Also reads "+" as a blank.
FormFields DecodeForm(std::string_view body);

} // namespace Velkaro::Engine
