#pragma once

#include "engine/fwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velkaro::Engine {

struct CsvRow {
    std::vector<std::string> cells;
    /// Where the row starts, counted from 1.
    int line = 0;
};

/// Reads RFC 4180 with any line ending, skipping empty lines. A quote that is never closed, or text after a closing
/// one, throws `ParseError`, which names `source` and the line.
std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view source = {}, char separator = ',');

} // namespace Velkaro::Engine
