#pragma once

#include "engine/json/json.h"
#include "rules/authoring/sheet_service.h"

// Tools for authoring; the game never runs them. Every call blocks, and throws when a sheet cannot be had or read.

namespace Velkaro::Core {

/// Turns a sheet into an object of rows by key. A header's prefix gives its column's type: "int-", "float-", "bool-",
/// "date-", "list-", "listint-", "listfloat-", "matrixfloat-", "key-", or "calc-" for a whole other sheet.
class GenericParser {
public:
    explicit GenericParser(SheetService service) : _service(std::move(service)) {}

    Json ParseSheetToObject(const std::string& spreadsheetID, int sheetNumber) const;
    std::string ParseSheetToString(const std::string& spreadsheetID, int sheetNumber) const;

private:
    /// The sheets being read, outermost first.
    using Trail = std::vector<std::pair<std::string, int>>;

    Json ParseSheet(Trail trail, const std::string& spreadsheetID, int sheetNumber) const;
    Json ParseLinkedSheet(const Trail& trail, const std::string& link) const;

    SheetService _service;
};

/// Turns a sheet of prizes and one of categories into the definition that `GachaController` reads.
class GachaParser {
public:
    explicit GachaParser(SheetService service) : _service(std::move(service)) {}

    std::string ParseExcelToJsonString(const std::string& spreadsheetID, int prizesSheetID = 1,
                                       int categorySheetID = 2) const;
    std::string ParseExcelGachasStd(const std::string& spreadsheetID, int /*firstPage*/) const {
        return ParseExcelToJsonString(spreadsheetID);
    }

private:
    SheetService _service;
};

} // namespace Velkaro::Core
