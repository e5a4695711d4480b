/*
 * Puts a copy of a named template on screen, fills in its labels and passes one yes-or-no answer
 * to the listeners.
 */
#include "platform/desktop/desktop_sheet.h"

#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"

namespace Velkaro::Platform {

void DesktopSheet::Describe(Type<DesktopSheet>& type) {
    type.Operation<&DesktopSheet::Answer>("Answer");
}

DesktopSheet& DesktopSheet::Open(std::string_view name) {
    const SceneObject& original = Assets::LoadTemplate(fmt::format("desktop/{}", name));
    SceneObject& sheet = Instantiate(original);
    sheet.SetName(original.Name());
    Scenes::KeepAcrossLoads(sheet);
    return *Ref<DesktopSheet>(sheet.GetComponent<DesktopSheet>());
}

SceneObject& DesktopSheet::Part(std::string_view objectName) const {
    return *Ref<SceneObject>(Owner().Find(fmt::format("**/{}", objectName)));
}

void DesktopSheet::SetText(std::string_view objectName, std::string_view text) {
    Ref<Label>(Part(objectName).GetComponent<Label>())->SetText(text);
}

void DesktopSheet::Answer(bool accepted) {
    // Close destroys the owner at once, and this component and its signal with it. The listeners
    // are therefore copied first, and nothing after Close may touch a member.
    const Signal<bool> listeners = answered;
    Close();
    listeners.Emit(accepted);
}

} // namespace Velkaro::Platform
