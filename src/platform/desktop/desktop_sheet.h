#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace Velkaro::Platform {

/// What a simulated service puts over the game: a template of "desktop/", which outlasts scene changes.
class DesktopSheet : public Component {
public:
    static void Describe(Type<DesktopSheet>& type);
    static DesktopSheet& Open(std::string_view name);

    /// Writes the label on the object of that name.
    void SetText(std::string_view objectName, std::string_view text);
    SceneObject& Part(std::string_view objectName) const;

    /// Closes the sheet, and then tells `answered`. The template's buttons call it.
    void Answer(bool accepted);
    void Close() { DestroyImmediate(&Owner()); }

    Signal<bool> answered;
};

} // namespace Velkaro::Platform
