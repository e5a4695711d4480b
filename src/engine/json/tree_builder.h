/*
 * Builds a Json tree from the top down while a parser reports keys, values and the bounds of
 * containers. The open containers form a stack from the root inwards, and each new value lands in
 * the innermost one, or in the root when none is open.
 */
#pragma once

#include "engine/core/error.h"
#include "engine/json/json.h"

namespace Velkaro::Engine {

/// Turns a parser's events into a value tree.
class TreeBuilder {
public:
    explicit TreeBuilder(std::string_view source) : _source(source) {}

    /// A member is given the line of its key.
    void Key(std::string key, int line) {
        _open.back()->Members().emplace_back(std::move(key), Json()).second.SetLine(line);
        _hasKey = true;
    }
    bool ExpectsKey() const { return !_open.empty() && _open.back()->IsObject() && !_hasKey; }
    const Json& Innermost() const { return *_open.back(); }

    Json& Value(Json value, int line) {
        Json& slot = _open.empty() ? _root : _hasKey ? _open.back()->Members().back().second : _open.back()->Add({});
        // The slot is chosen before the flag is cleared, and the line that Key left in it is read
        // before the value overwrites it.
        value.SetLine(std::exchange(_hasKey, false) ? slot.Line() : line);
        return slot = std::move(value);
    }

    void Open(Json container, int line) {
        // 128 containers may be open at once; the 129th fails.
        if (_open.size() >= maxDepth)
            Fail(line, "nested too deeply");
        _open.push_back(&Value(std::move(container), line));
    }
    void Close() { _open.pop_back(); }

    Json Finish() { return std::move(_root); }

    [[noreturn]] void Fail(int line, std::string_view problem) const {
        throw ParseError("{}:{}: {}", _source.empty() ? "text" : _source, line, problem);
    }

private:
    static constexpr std::size_t maxDepth = 128;

    std::string_view _source;
    Json _root;
    // The pointers stay valid because a container grows only while it is the innermost, when none
    // of them points into it.
    std::vector<Json*> _open;
    bool _hasKey = false;
};

} // namespace Velkaro::Engine
