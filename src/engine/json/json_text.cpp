/*
 * Reads JSON text into a Json tree and writes a tree back, leaving the work on characters to the
 * nlohmann library. For reading, the parser calls Events as it recognises keys, values and the
 * bounds of containers, and Events hands them to a TreeBuilder with the current line. That line is
 * shared state: the iterators that feed the parser raise the counter that Events owns. For
 * writing, ToLibrary copies the whole tree into the library's own type, which then prints it.
 */
#include "engine/json/json.h"
#include "engine/json/tree_builder.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Velkaro::Engine {

namespace {

using Library = nlohmann::ordered_json;

/// Feeds the parser and counts the lines that it has passed.
struct LineCountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    reference operator*() const { return *at; }
    LineCountingIterator& operator++() {
        *line += *at++ == '\n';
        return *this;
    }
    bool operator==(const LineCountingIterator& other) const { return at == other.at; }

    const char* at;
    int* line;
};

class Events final : public nlohmann::json_sax<Library> {
public:
    explicit Events(std::string_view source) : tree(source) {}

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    // The tree's integers are signed, so a value above 9223372036854775807 becomes a double, which
    // may round its last digits.
    bool number_unsigned(std::uint64_t value) override {
        return Add(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(value); }
    bool binary(binary_t&) override { return false; }
    // The builder's functions return nothing, so the comma supplies the true that tells the parser
    // to go on.
    bool key(std::string& name) override { return tree.Key(name, line), true; }
    bool start_object(std::size_t) override { return tree.Open(Json::MakeObject(), line), true; }
    bool start_array(std::size_t) override { return tree.Open(Json::MakeArray(), line), true; }
    bool end_object() override { return tree.Close(), true; }
    bool end_array() override { return tree.Close(), true; }

    // Cuts "... while parsing value - invalid literal; last read: 'x'" down to "invalid literal".
    // A mark that is absent cuts nothing. Fail throws, so there is no result to return.
    bool parse_error(std::size_t, const std::string&, const Library::exception& error) override {
        // The library's message ends with the text that it last read, which may be part of a secret.
        std::string_view problem = error.what();
        if (const std::size_t start = problem.find(" - "); start != std::string_view::npos)
            problem.remove_prefix(start + 3);
        tree.Fail(line, problem.substr(0, problem.find("; last read")));
    }

    TreeBuilder tree;
    int line = 1;

private:
    bool Add(Json value) { return tree.Value(std::move(value), line), true; }
};

Library ToLibrary(const Json& value) {
    switch (value.GetKind()) {
    case Json::Kind::Null: break;
    case Json::Kind::Bool: return value.AsBool();
    case Json::Kind::Integer: return value.AsInt64();
    case Json::Kind::Text: return value.AsText();
    case Json::Kind::Number: {
        const double number = value.AsDouble();
        if (std::isfinite(number))
            return number;
        return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
    }
    case Json::Kind::Array: {
        Library::array_t items;
        items.reserve(value.Size());
        for (const Json& item : value.Items())
            items.push_back(ToLibrary(item));
        return items;
    }
    case Json::Kind::Object: {
        Library::object_t members;
        members.reserve(value.Size());
        for (const auto& [key, member] : value.Members())
            members.emplace_back(key, ToLibrary(member));
        return members;
    }
    }
    return nullptr;
}

} // namespace

Json Json::Parse(std::string_view text, std::string_view source) {
    Events events(source);
    // The library takes a zero byte for the end of the text, and would overlook whatever follows it.
    if (text.find('\0') != std::string_view::npos)
        events.tree.Fail(1, "the text holds a zero byte");
    // The returned flag is not needed: a syntax error leaves as the exception that Fail throws, so
    // Finish is reached with a complete tree.
    Library::sax_parse(LineCountingIterator{text.data(), &events.line},
                       LineCountingIterator{text.data() + text.size(), &events.line}, &events);
    return events.tree.Finish();
}

// Text outside ASCII is written as it is, and bytes that are not valid UTF-8 are replaced, where
// the library would otherwise throw.
std::string Json::Dump(int indent) const {
    return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

} // namespace Velkaro::Engine
