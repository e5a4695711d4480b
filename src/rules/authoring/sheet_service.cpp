/*
 * Downloads one sheet as a JSON feed and flattens each entry into a map from header to text.
 * Characters are replaced in the raw body before it is parsed, so the lookups afterwards use the
 * replaced names.
 */
#include "rules/authoring/sheet_service.h"

#include "engine/core/error.h"
#include "engine/http/http.h"
#include "engine/json/json.h"
#include "engine/text/strings.h"

namespace Velkaro::Core {
namespace {

// The id becomes part of the address path as it stands, where a "/" or "?" would alter the
// request.
bool IsSpreadsheetId(std::string_view id) {
    return !id.empty() && std::ranges::all_of(id, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

} // namespace

std::vector<SheetRow> SheetService::ReadRows(const std::string& spreadsheetID, int sheetNumber,
                                             const std::vector<std::string>& alsoBlanked) const {
    if (!IsSpreadsheetId(spreadsheetID))
        throw Error("\"{}\" is no spreadsheet id", spreadsheetID);
    const std::string url =
        fmt::format("{}/feeds/list/{}/{}/public/values?alt=json", address, spreadsheetID, sheetNumber);
    const HttpResponse response = Http::Fetch(url, {timeoutSeconds, {}});
    if (!response.IsSuccess())
        throw Error("Unable to download sheet {} of {}: {}", sheetNumber, spreadsheetID, response.error);

    // Turns "gsx$cost" into "gsx_cost" and "$t" into "_t", the forms read below. Cell texts change
    // as well: "$5" arrives as "_5".
    std::string text = Strings::Replace(response.body, "$", "_");
    for (const std::string& character : alsoBlanked)
        text = Strings::Replace(text, character, "_");

    const Json reply = Json::Parse(text, url);
    std::vector<SheetRow> rows;
    for (const Json& entry : reply.At("feed").At("entry").Items()) {
        SheetRow& row = rows.emplace_back();
        for (const auto& [name, cell] : entry.Members())
            if (Strings::Contains(name, "gsx"))
                row[Strings::Replace(name, "gsx_", "")] = cell.At("_t").AsText();
    }
    return rows;
}

} // namespace Velkaro::Core
