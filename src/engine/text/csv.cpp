#include "engine/text/csv.h"

#include "engine/core/error.h"
#include "engine/text/utf8.h"

namespace Velkaro::Engine {
namespace {

class CsvReader {
public:
    CsvReader(std::string_view text, std::string_view source, char separator)
        : _rest(Utf8::WithoutByteOrderMark(text)), _source(source), _separator(separator) {}

    std::vector<CsvRow> ReadRows() {
        std::vector<CsvRow> rows;
        while (!_rest.empty()) {
            if (TakeLineEnd())
                continue;
            CsvRow& row = rows.emplace_back(CsvRow{.line = _line});
            do
                row.cells.push_back(Take('"') ? ReadQuoted() : ReadPlain());
            while (Take(_separator));
            if (!_rest.empty() && !TakeLineEnd())
                throw ParseError("{}:{}: text follows a closing quote", _source, _line);
        }
        return rows;
    }

private:
    bool Take(char character) {
        if (!_rest.starts_with(character))
            return false;
        _rest.remove_prefix(1);
        return true;
    }

    bool TakeLineEnd() {
        const bool carriageReturn = Take('\r');
        if (!Take('\n') && !carriageReturn)
            return false;
        ++_line;
        return true;
    }

    std::string ReadPlain() {
        const char ends[] = {_separator, '\r', '\n'};
        const std::string cell(_rest.substr(0, _rest.find_first_of(ends, 0, std::size(ends))));
        _rest.remove_prefix(cell.size());
        return cell;
    }

    std::string ReadQuoted() {
        const int firstLine = _line;
        std::string cell;
        while (!_rest.empty()) {
            if (TakeLineEnd()) {
                cell += '\n';
                continue;
            }
            const char character = _rest.front();
            _rest.remove_prefix(1);
            if (character == '"' && !Take('"'))
                return cell;
            cell += character;
        }
        throw ParseError("{}:{}: a quote is never closed", _source, firstLine);
    }

    std::string_view _rest;
    std::string_view _source;
    char _separator;
    int _line = 1;
};

} // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view source, char separator) {
    return CsvReader(text, source, separator).ReadRows();
}

} // namespace Velkaro::Engine
