#pragma once

#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velkaro::Core {

class ITargetableService;

/// One script line, split at every single blank. Token 0 is the keyword.
class CommandTokens {
public:
    explicit CommandTokens(std::string_view line);

    std::size_t Count() const { return _tokens.size(); }
    bool Has(std::size_t index) const { return index < _tokens.size(); }
    /// Whether any whole token is this word.
    bool HasFlag(std::string_view flag) const;
    std::vector<std::string> From(std::size_t index) const;

    // These throw `ParseError` when the token is missing, and the last two also when it does not parse.
    const std::string& Text(std::size_t index) const;
    /// 0 when it is no number.
    float Float(std::size_t index) const;
    /// "(1,2)" or "1,2". A bad vector is zero.
    Vec2 Vector2(std::size_t index) const;
    Vec3 Vector3(std::size_t index) const;
    int Int(std::size_t index) const;
    bool Bool(std::size_t index) const;

private:
    std::string _line;
    std::vector<std::string> _tokens;
};

/// One line of a script. Commands are bound as `TxtCommandBase` under their keyword, a new one for each request.
class TxtCommandBase : public Object {
public:
    /// What takes taps while the command runs: nothing, the dialog's background, or whatever did before.
    enum class eLockType { Lock, Background, None };

    /// For a line that comes out of a macro, the number of the calling line.
    int LineNumber() const { return _lineNumber; }
    void SetLineNumber(int lineNumber) { _lineNumber = lineNumber; }

    virtual eLockType BlockType() const { return eLockType::Lock; }
    /// Runs at launch, before any command of the script does. A malformed line throws `ParseError`.
    virtual void Parse(std::string_view /*line*/) {}
    virtual Routine Process() = 0;
    /// The script has ended, or was replaced by another.
    virtual void OnFinish() {}

protected:
    /// Calls `start` with a callback, and waits until that is called.
    template <class Start>
    Wait UntilCalledBack(Start start) {
        _calledBack = false;
        start(Action<>(this, [this] { _calledBack = true; }));
        return Until([this] { return _calledBack; });
    }

private:
    int _lineNumber = 0;
    bool _calledBack = false;
};

/// A command that acts on an object, whose name may be quoted to hold blanks.
class TxtCommandTargetable : public TxtCommandBase {
public:
    static void Describe(Type<TxtCommandTargetable>& type);

protected:
    /// Takes the quoted name out of the line; the token "_" stands in its place.
    CommandTokens GetParsedLine(std::string_view line);
    /// A registered targetable, or else an active object. Logs an error and gives none when there is neither.
    Ref<Transform> ParseTarget(std::string_view name) const;

private:
    Injected<ITargetableService> _targetableService;
    std::optional<std::string> _quotedName;
};

} // namespace Velkaro::Core
