/*
 * Keeps one portrait widget for each character on screen, taken from a pool on entry and given
 * back after its exit. `Initialize` must come before `Show`, since it creates the pool.
 * `_activeWidgets` records who is present.
 */
#include "presentation/dialog/dialog_characters_content.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

void DialogPopupCharactersContent::Describe(Type<DialogPopupCharactersContent>& type) {
    type.Field<&DialogPopupCharactersContent::_entryPoints>("entryPoints");
    type.Field<&DialogPopupCharactersContent::_alignmentPoints>("alignmentPoints");
    type.Field<&DialogPopupCharactersContent::_widgetTemplate>("widgetTemplate");
    type.Field<&DialogPopupCharactersContent::_widgetContainer>("widgetContainer");
}

void DialogPopupCharactersContent::Initialize() {
    // On the first call the map is empty, so the pool that does not exist yet is not touched.
    ClearAll();
    if (!_widgetsPool)
        _widgetsPool.emplace(*_widgetTemplate, *_widgetContainer, 2);
}

void DialogPopupCharactersContent::Dispose() {
    // Active widgets go back before the pool itself is disposed of.
    ClearAll();
    if (_widgetsPool)
        _widgetsPool->Dispose();
    _widgetsPool.reset();
}

void DialogPopupCharactersContent::Show(const DialogCharacterData& data) {
    // A new id gets an empty entry, and the reference lets the spawned widget be stored in it.
    Ref<DialogCharacterWidget>& widget = _activeWidgets[data.characterId];
    if (!widget) {
        widget = &_widgetsPool->Spawn();
        widget->Owner().SetAsLastSibling();
        widget->SetOnEntryPoint(*_entryPoints.at(data.entryPoint));
    }
    widget->Refresh(data, *_alignmentPoints.at(data.alignment));
}

void DialogPopupCharactersContent::Hide(const std::string& characterId, eCharacterAlignment exitPoint) {
    // Removed before the exit animation ends, so a `Show` for the same character meanwhile spawns
    // a fresh widget.
    const auto entry = _activeWidgets.extract(characterId);
    if (!entry)
        return;
    const Ref<DialogCharacterWidget> widget = entry.mapped();
    widget->Hide(*_entryPoints.at(exitPoint), {this, [this, widget] {
                                                   // `Dispose` may have reset the pool while the
                                                   // animation was running.
                                                   if (_widgetsPool)
                                                       _widgetsPool->Despawn(widget);
                                               }});
}

void DialogPopupCharactersContent::ClearAll() {
    // The map is emptied before the first widget is given back; the old contents live until the
    // loop ends.
    for (const auto& [id, widget] : std::exchange(_activeWidgets, {}))
        _widgetsPool->Despawn(widget);
}

} // namespace Velkaro::Core
