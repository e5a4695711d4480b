/*
 * Builds JSON from the rows that the sheet service downloads. The generic parser lets each
 * header's prefix choose how a cell is read, and calls itself when a cell links to another sheet,
 * passing along a trail of the sheets still open. The gacha parser expects fixed column names in
 * two sheets, and groups their rows into arrays by category and by roulette name. A missing
 * required column or a malformed link throws and ends the whole parse.
 */
#include "rules/authoring/sheet_parsers.h"

#include "engine/core/error.h"
#include "engine/text/date_time.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

#include <ctime>

namespace Velkaro::Core {
namespace {

// Counts the sheets open at once, the outermost included, so the seventeenth in a chain is
// refused.
constexpr std::size_t DeepestLink = 16;

// A cell that is not of its column's type reads as null.
Json IntCell(const std::string& text) {
    const std::optional<int> value = TryParseInt(text);
    return value ? Json(*value) : Json();
}

Json FloatCell(const std::string& text) {
    const std::optional<double> value = TryParseDouble(text);
    return value ? Json(*value) : Json();
}

// Never null, unlike the number readers: a text other than these four words, an empty one
// included, gives false.
Json BoolCell(const std::string& text) {
    const std::string word = Strings::ToLower(text);
    return word == "true" || word == "verdadero" || word == "si" || word == "sí";
}

/// The author's local time, with the daylight saving of that date, as Unix seconds.
Json DateCell(const std::string& text) {
    const std::optional<DateTime> date = DateTime::TryParse(Strings::Trim(text), "dd/MM/yyyy H:mm:ss");
    if (!date)
        return {};
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so 2020 is stored as 120 and December as
    // 11.
    local.tm_year = date->Year() - 1900;
    local.tm_mon = date->Month() - 1;
    local.tm_mday = date->Day();
    local.tm_hour = date->Hour();
    local.tm_min = date->Minute();
    local.tm_sec = date->Second();
    // A negative value makes mktime work out daylight saving itself; 0 would take a summer time
    // for standard time and shift the result.
    local.tm_isdst = -1;
    return std::int64_t(std::mktime(&local));
}

// A part that readPart cannot read as a number stays in the list as null, so the parts after it
// keep their positions.
Json ListCell(const std::string& text, std::string_view separator, Json (*readPart)(const std::string&)) {
    Json list = Json::MakeArray();
    for (const std::string& part : Strings::Split(text, separator))
        list.Add(readPart(part));
    return list;
}

Json TrimmedPart(const std::string& part) {
    return Strings::Trim(part);
}

// Splitting "[[1,2],[3,4]]" at "],[" leaves "[[1,2" and "3,4]]", so the remaining brackets are
// stripped here before the numbers are read. The separator must be typed without spaces: "[1,2],
// [3,4]" is not split and comes out as a single row.
Json MatrixRow(const std::string& part) {
    return ListCell(Strings::Replace(Strings::Replace(part, "[", ""), "]", ""), ",", FloatCell);
}

const std::string& Cell(const SheetRow& row, const std::string& column) {
    if (const std::string* text = FindValue(row, column))
        return *text;
    throw ParseError("A row has no column \"{}\"", column);
}

// Reads prize1, prize2 and so on, up to the first number that is absent or marked "empty"; with
// prize2 empty, a filled prize3 is not read. A prize that is present must have its qty and
// forceqty columns, or Cell throws, while probability falls back to 1. The forced quantity stays a
// text.
Json PrizeLines(const SheetRow& row) {
    Json lines = Json::MakeArray();
    for (int number = 1;; ++number) {
        const std::string n = std::to_string(number);
        const std::string category = ValueOr(row, "prize" + n, "empty");
        if (category == "empty")
            return lines;
        lines.Add(Json::MakeObject({{"category", category},
                                    {"qty", IntCell(Cell(row, "qty" + n))},
                                    {"force_qty", Cell(row, "forceqty" + n)},
                                    {"probability", FloatCell(ValueOr(row, "probability" + n, "1"))},
                                    {"hightlight", ValueOr(row, "hightlight" + n) == "Yes"}}));
    }
}

} // namespace

Json GenericParser::ParseSheetToObject(const std::string& spreadsheetID, int sheetNumber) const {
    return ParseSheet({}, spreadsheetID, sheetNumber);
}

std::string GenericParser::ParseSheetToString(const std::string& spreadsheetID, int sheetNumber) const {
    return ParseSheetToObject(spreadsheetID, sheetNumber).Dump();
}

Json GenericParser::ParseSheet(Trail trail, const std::string& spreadsheetID, int sheetNumber) const {
    // The trail is this call's own copy, so it holds only the sheets that enclose this one. Two
    // columns may link to the same sheet, but a sheet that leads back to itself is caught before
    // it is downloaded again.
    if (std::ranges::count(trail, std::pair(spreadsheetID, sheetNumber)) > 0)
        throw ParseError("Sheet {} of {} refers to itself", sheetNumber, spreadsheetID);
    if (trail.size() >= DeepestLink)
        throw ParseError("Sheets refer to each other more than {} deep", DeepestLink);
    trail.emplace_back(spreadsheetID, sheetNumber);

    Json rows = Json::MakeObject();
    for (const SheetRow& cells : _service.ReadRows(spreadsheetID, sheetNumber, {"ç"})) {
        Json row = Json::MakeObject();
        std::string key;
        for (const auto& [column, text] : cells) {
            if (Strings::Contains(column, "ignorefield"))
                continue;
            // "int-cost" splits into "int-" and "cost". Without a dash, find gives npos, which
            // wraps to 0 when 1 is added, so the prefix is empty and the name is the whole header.
            const std::size_t nameStart = column.find('-') + 1;
            const std::string prefix = column.substr(0, nameStart);
            const std::string name = column.substr(nameStart);

            if (prefix == "int-") {
                row[name] = IntCell(text);
            } else if (prefix == "float-") {
                row[name] = FloatCell(text);
            } else if (prefix == "bool-") {
                row[name] = BoolCell(text);
            } else if (prefix == "list-") {
                // An empty cell leaves the field out of the row.
                if (!text.empty())
                    row[name] = ListCell(text, ",", TrimmedPart);
            } else if (prefix == "listfloat-" || prefix == "listint-") {
                row[name] = ListCell(text, ",", FloatCell);
            } else if (prefix == "matrixfloat-") {
                row[name] = ListCell(text, "],[", MatrixRow);
            } else if (prefix == "calc-") {
                // The linked sheet is read and nested anew for each cell that links to it.
                row[name] = ParseLinkedSheet(trail, text);
            } else if (prefix == "key-") {
                // Replaces a key already taken from another column, so a "key-" column wins
                // wherever it stands.
                row[name] = key = text;
            } else {
                // Dates and plain columns supply the key while there is none yet. A header with an
                // unknown prefix keeps that prefix in its field name.
                if (prefix == "date-")
                    row[name] = DateCell(text);
                else
                    row[column] = text;
                if (key.empty())
                    key = text;
            }
        }
        // A later row with the same key replaces the earlier one.
        rows[key] = std::move(row);
    }
    return rows;
}

// Expects a cell such as "abc,3". An empty cell does not give two parts either, so it throws.
Json GenericParser::ParseLinkedSheet(const Trail& trail, const std::string& link) const {
    const std::vector<std::string> parts = Strings::Split(link, ',');
    if (parts.size() != 2)
        throw ParseError("\"{}\" is not a spreadsheet id and a sheet number", link);
    return ParseSheet(trail, Strings::Trim(parts[0]), ParseInt(parts[1]));
}

std::string GachaParser::ParseExcelToJsonString(const std::string& spreadsheetID, int prizesSheetID,
                                                int categorySheetID) const {
    Json categories = Json::MakeObject();
    for (const SheetRow& row : _service.ReadRows(spreadsheetID, categorySheetID))
        categories[Cell(row, "category")].Add(
            Json::MakeObject({{"type", Cell(row, "type")}, {"json", Cell(row, "json")}}));

    Json gachas = Json::MakeObject();
    for (const SheetRow& row : _service.ReadRows(spreadsheetID, prizesSheetID))
        gachas[Cell(row, "roulettename")].Add(
            Json::MakeObject({{"id", Cell(row, "name")},
                              {"weight", IntCell(Cell(row, "weight"))},
                              {"force_total", IntCell(Cell(row, "forcetotal"))},
                              {"force_total_columns", ListCell(Cell(row, "forcetotalcolumns"), ",", IntCell)},
                              {"prizes", PrizeLines(row)}}));

    return Json::MakeObject({{"categories", categories}, {"gachas", gachas}}).Dump();
}

} // namespace Velkaro::Core
