#pragma once

#include "engine/core/object.h"
#include "presentation/dialog/dialog_data.h"

#include <map>

namespace Velkaro::Core {

/// A script character's pose. The defaults are those of one that has not appeared yet.
struct DialogCharacterModel {
    std::string character;
    eCharacterAlignment position = eCharacterAlignment::Left;
    bool flipped = false;
    std::string expression = "TALK";
    bool focus = true;
};

/// Remembers poses from line to line, and from one script of a scene to the next.
class DialogModelService final : public Object {
public:
    /// Upper-cased, while poses are kept under the id as written.
    const std::string& LastCharacter() const { return _lastCharacter; }

    void SetCharacter(const std::string& name, DialogCharacterModel model);
    const DialogCharacterModel* GetCharacter(const std::string& id) const;
    eCharacterAlignment GetCharacterAlignment(const std::string& name) const;
    bool GetFlipped(const std::string& name) const;
    std::string GetExpression(const std::string& name) const;

private:
    std::string _lastCharacter;
    std::map<std::string, DialogCharacterModel> _characterStatus;
};

} // namespace Velkaro::Core
