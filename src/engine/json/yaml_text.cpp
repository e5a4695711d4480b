/*
 * Reads one YAML document into a Json tree with libyaml. YamlReader pulls one event at a time and
 * passes it to a TreeBuilder, which knows whether a key or a value is due next. Plain scalars are
 * given a kind by PlainScalar, while quoted ones stay texts. Finished values that carry an anchor
 * are copied aside, so that a later alias can put another copy into the tree.
 */
#include "engine/json/json.h"
#include "engine/json/tree_builder.h"
#include "engine/text/numbers.h"

#include <map>
#include <yaml.h>

namespace Velkaro::Engine {

namespace {

/// A number stays a text unless it would be written back the same, so "007" and "1.50" reach a text member whole.
/// A number member reads either.
Json PlainScalar(std::string text) {
    // The spellings must match exactly: "True" or "NULL" falls through to the end and stays a
    // text.
    if (text.empty() || text == "~" || text == "null")
        return {};
    if (text == "true" || text == "false")
        return text == "true";
    if (const auto integer = TryParseInt64(text); integer && std::to_string(*integer) == text)
        return *integer;
    if (const auto number = TryParseDouble(text); number && Json(*number).AsText() == text)
        return *number;
    return text;
}

// A container counts itself as well as what it holds, so [1, [2, 3]] gives 5.
std::size_t CountValues(const Json& value) {
    std::size_t count = 1;
    if (value.IsArray())
        for (const Json& item : value.Items())
            count += CountValues(item);
    if (value.IsObject())
        for (const auto& member : value.Members())
            count += CountValues(member.second);
    return count;
}

class YamlReader {
public:
    YamlReader(std::string_view text, std::string_view source) : _tree(source) {
        yaml_parser_initialize(&_parser);
        // An empty view may have a null pointer, which libyaml does not accept. The parser keeps
        // the pointer and copies nothing, so the text must outlive the reader.
        yaml_parser_set_input_string(&_parser, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()),
                                     text.size());
    }
    // Both libyaml structures own memory that the destructor frees; a copy would free it twice.
    YamlReader(const YamlReader&) = delete;
    ~YamlReader() {
        yaml_event_delete(&_event);
        yaml_parser_delete(&_parser);
    }

    Json Read() {
        for (int documents = 0; _event.type != YAML_STREAM_END_EVENT;) {
            // Frees the event of the round before, so pointers into an event hold for one round
            // only. The first round frees a zeroed event, which does nothing.
            yaml_event_delete(&_event);
            if (!yaml_parser_parse(&_parser, &_event))
                _tree.Fail(static_cast<int>(_parser.problem_mark.line) + 1,
                           _parser.problem ? _parser.problem : "cannot be read");
            switch (_event.type) {
            case YAML_SCALAR_EVENT: Scalar(); break;
            case YAML_ALIAS_EVENT: Alias(); break;
            case YAML_SEQUENCE_START_EVENT: Open(Json::MakeArray(), _event.data.sequence_start.anchor); break;
            case YAML_MAPPING_START_EVENT: Open(Json::MakeObject(), _event.data.mapping_start.anchor); break;
            case YAML_SEQUENCE_END_EVENT:
            case YAML_MAPPING_END_EVENT: Close(); break;
            case YAML_DOCUMENT_START_EVENT:
                if (++documents > 1)
                    _tree.Fail(Line(), "a file holds one document");
                break;
            default: break;
            }
        }
        return _tree.Finish();
    }

private:
    /// Aliases of aliases multiply, and could fill the memory from a few lines.
    static constexpr std::size_t maxAliasedValues = 200'000;

    static std::string Text(const yaml_char_t* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

    int Line() const { return static_cast<int>(_event.start_mark.line) + 1; }

    void Scalar() {
        const auto& scalar = _event.data.scalar;
        std::string text(reinterpret_cast<const char*>(scalar.value), scalar.length);
        // Where a key is due, a scalar is taken as text whatever its style, so the key 12 becomes
        // "12". The search for a duplicate has to come before Key, which appends without looking.
        if (_tree.ExpectsKey()) {
            if (_tree.Innermost().Contains(text))
                _tree.Fail(Line(), fmt::format("the key \"{}\" stands twice", text));
            _tree.Key(std::move(text), Line());
            return;
        }
        const bool plain = scalar.style == YAML_PLAIN_SCALAR_STYLE;
        Remember(Text(scalar.anchor), _tree.Value(plain ? PlainScalar(std::move(text)) : std::move(text), Line()));
    }

    void Alias() {
        RefuseAsKey();
        const auto anchored = _anchors.find(Text(_event.data.alias.anchor));
        if (anchored == _anchors.end())
            _tree.Fail(Line(), "unknown anchor; a path that starts with * needs quotes");
        // Counted before the copy is made, and summed over the whole text: an anchor of 1,000
        // values can be used 200 times, and the next alias fails.
        if ((_aliasedValues += CountValues(anchored->second)) > maxAliasedValues)
            _tree.Fail(Line(), "too many aliases");
        _tree.Value(anchored->second, Line());
    }

    void Open(Json container, const yaml_char_t* anchor) {
        RefuseAsKey();
        _tree.Open(std::move(container), Line());
        // Kept in step with the builder's stack, with an empty name for a container without an
        // anchor, so that Close finds the right one at the back.
        _openAnchors.push_back(Text(anchor));
    }

    // The anchor is stored while the container is still the innermost and already complete. An
    // alias inside it therefore cannot refer to the container itself.
    void Close() {
        Remember(_openAnchors.back(), _tree.Innermost());
        _openAnchors.pop_back();
        _tree.Close();
    }

    void Remember(const std::string& anchor, const Json& value) {
        // An anchor that is given again replaces the earlier value, and aliases from there on get
        // the new one.
        if (!anchor.empty())
            _anchors[anchor] = value;
    }

    void RefuseAsKey() const {
        if (_tree.ExpectsKey())
            _tree.Fail(Line(), "a key must be a text");
    }

    // Zeroed, because Read tests the event's type and frees the event before the first one has
    // been parsed.
    yaml_parser_t _parser{};
    yaml_event_t _event{};
    TreeBuilder _tree;
    std::map<std::string, Json> _anchors;
    std::vector<std::string> _openAnchors;
    std::size_t _aliasedValues = 0;
};

} // namespace

Json Json::ParseYaml(std::string_view text, std::string_view source) {
    return YamlReader(text, source).Read();
}

} // namespace Velkaro::Engine
