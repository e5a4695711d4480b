/*
 * Reads data sheets as text, turns them into rows of strings and converts single cells on request.
 * ReadDataset is the gate: it parses a sheet at first use and keeps it in _csvLines, and both
 * Iterate and GetRowColumnName call it before they look anything up. The const look-ups by row and
 * column work on what is already held. OnCreate has to find a repository first, or no sheet can be
 * read.
 */
#include "kernel/data/data_reader.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/text/csv.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/text/utf8.h"
#include "kernel/data/dataset_repository.h"
#include "kernel/singletons/singleton_behaviour.h"

namespace Velkaro::Core {

namespace {

std::vector<std::string> SplitLine(std::string_view line, char separator) {
    try {
        std::vector<CsvRow> rows = ParseCsv(line, {}, separator);
        // A line that parses to no row becomes one empty cell, so that there is a first cell to
        // use as the key.
        return rows.empty() ? std::vector<std::string>(1) : std::move(rows.front().cells);
    } catch (const ParseError&) {
        // Quotes that enclose nothing are part of the values.
        return Strings::Split(line, separator);
    }
}

// Lines are cut before quotes are looked at, so a quoted value cannot hold a line break. A "\r\n"
// turns into two breaks, and the empty line between them is dropped.
std::vector<CsvLine> ParseSheet(std::string_view text) {
    std::vector<std::string> lines =
        Strings::Split(Strings::Replace(Utf8::WithoutByteOrderMark(text), "\r", "\n"), '\n', Strings::Empties::Drop);
    // This comes before the header is picked, so notes may stand above it.
    std::erase_if(lines, [](const std::string& line) { return line.starts_with('#'); });
    if (lines.empty())
        return {};

    // The header decides for the whole sheet: "id;name" gives ';', while "id,name" has neither
    // mark and gives ','.
    const std::size_t mark = lines.front().find_first_of("\t;");
    const char separator = mark == std::string::npos ? ',' : lines.front()[mark];
    const auto headers = std::make_shared<const std::vector<std::string>>(SplitLine(lines.front(), separator));
    std::vector<CsvLine> sheet;
    for (const std::string& line : lines | std::views::drop(1))
        sheet.emplace_back(headers, SplitLine(line, separator));
    return sheet;
}

template <class T>
T Require(const std::optional<T>& parsed, const std::string& value, std::string_view typeName) {
    // An empty optional means that the text did not parse. Throwing keeps a bad cell from passing
    // as 0 or false.
    if (!parsed)
        throw std::invalid_argument(
            fmt::format("The format of the value '{}' is not valid for type {}", value, typeName));
    return *parsed;
}

} // namespace

CsvLine::CsvLine(std::shared_ptr<const std::vector<std::string>> headers, std::vector<std::string> values)
    : _headers(std::move(headers)), _values(std::move(values)) {
    // operator[] uses a header's position as an index into the values, so a row must not be
    // shorter than the headers: 2 values under 3 headers get an empty third, while 4 values stay
    // 4.
    _values.resize(std::max(_values.size(), _headers->size()));
}

bool CsvLine::HasColumn(std::string_view name) const {
    return std::ranges::find(Headers(), name) != Headers().end();
}

const std::string& CsvLine::operator[](std::string_view name) const {
    // With two headers of the same name, the first one counts.
    const auto header = std::ranges::find(Headers(), name);
    if (header == Headers().end())
        throw Error("The sheet has no column {}", name);
    return _values[header - Headers().begin()];
}

template <>
std::string DataReader::ConvertString(const std::string& value) {
    return value;
}

template <>
bool DataReader::ConvertString(const std::string& value) {
    return Require(TryParseBool(value), value, "Boolean");
}

template <>
int DataReader::ConvertString(const std::string& value) {
    return Require(TryParseInt(value), value, "Int32");
}

template <>
std::int64_t DataReader::ConvertString(const std::string& value) {
    return Require(TryParseInt64(value), value, "Int64");
}

template <>
float DataReader::ConvertString(const std::string& value) {
    return Require(TryParseFloat(value), value, "Single");
}

template <>
double DataReader::ConvertString(const std::string& value) {
    return Require(TryParseDouble(value), value, "Double");
}

Ref<DataReader> DataReader::Instance() {
    return FindAppWide<DataReader>();
}

Resolved DataReader::FindIn(Container& /*asker*/) {
    return SingletonBehaviourBase::FindAppWide(typeid(DataReader));
}

void DataReader::OnCreate() {
    // Asked before KeepAppWide, or this reader would find itself. A second reader leaves here
    // without a repository, so its ReadDataset gives false.
    if (Instance()) {
        Log::Error("More than one dataset reader exists: {} is ignored.", Owner().Path());
        return;
    }
    KeepAppWide(*this);
    _repository = Owner().GetComponentInChildren<IDatasetRepository>();
}

const std::vector<CsvLine>& DataReader::Iterate(const std::string& dataset) {
    // The result is a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<CsvLine> none;
    return ReadDataset(dataset) ? _csvLines.at(dataset) : none;
}

bool DataReader::ReadDataset(const std::string& dataset) {
    if (!_repository)
        return false;
    // A sheet is fetched once, and later changes in the repository are not seen. A missing one
    // leaves no entry, so the repository is asked again next time; a sheet without rows is kept as
    // an empty list and counts as read.
    if (!_csvLines.contains(dataset) && _repository->HasDataset(dataset))
        _csvLines.emplace(dataset, ParseSheet(_repository->GetDataset(dataset)));
    return _csvLines.contains(dataset);
}

const CsvLine* DataReader::GetCsvLineRow(const std::string& dataset, std::string_view row) const {
    const std::vector<CsvLine>* lines = FindValue(_csvLines, dataset);
    if (!lines) {
        Log::Error("Row {} not found on dataset {}", row, dataset);
        return nullptr;
    }
    // Goes through the rows in order with an exact comparison, so the first of two equal keys
    // wins. An unknown key gives null without a log entry, unlike a sheet that has not been read.
    const auto found = std::ranges::find_if(*lines, [&](const CsvLine& line) { return line.Values().front() == row; });
    return found == lines->end() ? nullptr : &*found;
}

std::optional<std::string> DataReader::GetValueFromRowColumnName(const std::string& dataset, std::string_view row,
                                                                 std::string_view columnName) const {
    const CsvLine* line = GetCsvLineRow(dataset, row);
    // The column is checked first because operator[] throws for an unknown one, whereas this
    // method gives an empty result.
    if (!line || !HasColumnName(*line, columnName))
        return std::nullopt;
    return (*line)[columnName];
}

bool DataReader::HasColumnName(const CsvLine& line, std::string_view columnName) {
    if (line.HasColumn(columnName))
        return true;
    Log::Error("Line {} has no columnName {}", Strings::Join(line.Values(), ","), columnName);
    return false;
}

void DataReaderTester::Describe(Type<DataReaderTester>& type) {
    type.Inject<&DataReaderTester::_reader>();
}

void DataReaderTester::OnFirstFrame() {
    DataReader& reader = *_reader;
    Log::Message("ConvertedValue {}", reader.GetRowColumnName<std::string>("ds_test", "surname", "content"));
    for (const CsvLine& line : reader.Iterate("ds_test"))
        Log::Message("Item id: {}", line.Values().front());
}

} // namespace Velkaro::Core
