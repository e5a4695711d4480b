#pragma once

#include "engine/scene/component.h"

#include <optional>
#include <unordered_map>

namespace Velkaro::Core {

class IDatasetRepository;

/// One row of a data sheet. Its first value is its key.
class CsvLine {
public:
    CsvLine(std::shared_ptr<const std::vector<std::string>> headers, std::vector<std::string> values);

    const std::vector<std::string>& Headers() const { return *_headers; }
    /// At least one for each header: a short row is filled up with empty values.
    const std::vector<std::string>& Values() const { return _values; }
    bool HasColumn(std::string_view name) const;
    /// Throws when there is no such column.
    const std::string& operator[](std::string_view name) const;

private:
    std::shared_ptr<const std::vector<std::string>> _headers;
    std::vector<std::string> _values;
};

/// Reads the data sheets of the repository on or below its object. A sheet has a header line, whose first tab or ";"
/// is the separator (or else ","); lines that are empty or start with "#" are skipped, and values are not trimmed.
class DataReader : public Component {
public:
    /// The first one created that still lives.
    static Ref<DataReader> Instance();
    /// What an `Injected<DataReader>` gives: the same one, whoever asks.
    static Resolved FindIn(Container& asker);

    /// Empty for a sheet that cannot be read.
    const std::vector<CsvLine>& Iterate(const std::string& dataset);

    /// The default value when the sheet, row or column is missing. A cell that is no `T` throws.
    template <class T>
    T GetRowColumnName(const std::string& dataset, std::string_view row, std::string_view columnName) {
        const auto text = ReadDataset(dataset) ? GetValueFromRowColumnName(dataset, row, columnName) : std::nullopt;
        return text ? ConvertString<T>(*text) : T{};
    }

    /// Parses a sheet unless that has been done; false when the repository lacks it.
    bool ReadDataset(const std::string& dataset);
    /// These two see only the sheets that have been read.
    const CsvLine* GetCsvLineRow(const std::string& dataset, std::string_view row) const;
    std::optional<std::string> GetValueFromRowColumnName(const std::string& dataset, std::string_view row,
                                                         std::string_view columnName) const;
    /// Logs a missing column.
    static bool HasColumnName(const CsvLine& line, std::string_view columnName);

    /// `T` is a text, bool, int, 64-bit int, float or double, and reads the same in every culture.
    /// Throws `std::invalid_argument`.
    template <class T>
    static T ConvertString(const std::string& value);

private:
    void OnCreate() override;

    Ref<IDatasetRepository> _repository;
    std::unordered_map<std::string, std::vector<CsvLine>> _csvLines;
};

/// A developer's aid: logs a cell and the row keys of the sheet "ds_test".
class DataReaderTester : public Component {
public:
    static void Describe(Type<DataReaderTester>& type);

private:
    void OnFirstFrame() override;

    Injected<DataReader> _reader;
};

} // namespace Velkaro::Core
