#pragma once

#include "engine/scene/component.h"

namespace Velkaro::Core {

/// Fills the label on its object with a localised text.
class TextLocalize final : public Component {
public:
    static void Describe(Type<TextLocalize>& type);

    void Localize();
    /// Localises anew, in whatever language has been chosen.
    void SwitchLanguage(std::string_view /*code*/) { Localize(); }

    std::string key;
    /// "UI" when empty.
    std::string sheet;

private:
    void OnFirstFrame() override { Localize(); }
};

} // namespace Velkaro::Core
