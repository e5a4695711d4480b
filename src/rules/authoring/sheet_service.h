#pragma once

#include "engine/core/ordered_map.h"

#include <string>
#include <vector>

namespace Velkaro::Core {

/// The texts of one row's cells, by column header.
using SheetRow = OrderedMap<std::string, std::string>;

/// The spreadsheet web service on which the designers keep the game data.
struct SheetService {
    /// Downloads one sheet's list feed, and blocks meanwhile. "$" and each of `alsoBlanked` become "_" everywhere in
    /// it. Throws when the id is not made of letters, digits, "-" and "_", the download fails, or it is no list feed.
    std::vector<SheetRow> ReadRows(const std::string& spreadsheetID, int sheetNumber,
                                   const std::vector<std::string>& alsoBlanked = {}) const;

    /// Without a closing "/".
    std::string address;
    float timeoutSeconds = 30;
};

} // namespace Velkaro::Core
