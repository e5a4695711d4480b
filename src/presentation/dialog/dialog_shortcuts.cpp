/*
 * Forwards four named operations to the injected dialog service, so a scene's buttons can drive
 * the panel through reflection instead of code of their own.
 */
#include "presentation/dialog/dialog_shortcuts.h"

#include "engine/reflect/type.h"
#include "presentation/dialog/dialog_service.h"

namespace Velkaro::Core {

void DialogShortcuts::Describe(Type<DialogShortcuts>& type) {
    type.Field<&DialogShortcuts::_characterId>("characterId");
    type.Field<&DialogShortcuts::_expression>("expression");
    type.Inject<&DialogShortcuts::_dialogService>();
    type.Operation<&DialogShortcuts::ShowDialog>("ShowDialog");
    type.Operation<&DialogShortcuts::HideDialog>("HideDialog");
    type.Operation<&DialogShortcuts::ShowDemoCharacter>("ShowDemoCharacter");
    type.Operation<&DialogShortcuts::ShowDemoText>("ShowDemoText");
}

// No callback is passed here or in HideDialog, so nothing on this side learns when the panel has
// finished coming or going.
void DialogShortcuts::ShowDialog() {
    _dialogService->Show(nullptr);
}

void DialogShortcuts::HideDialog() {
    _dialogService->Hide(nullptr);
}

void DialogShortcuts::ShowDemoCharacter() {
    _dialogService->ShowCharacter({.characterId = _characterId, .expression = _expression, .focus = true});
}

// Uses the overload without box data.
void DialogShortcuts::ShowDemoText() {
    _dialogService->ShowMessage({"TEST_MESSAGE", "SHEET"}, DialogTitleData{"TEST_TITLE", "SHEET"}, nullptr);
}

} // namespace Velkaro::Core
