/*
 * Fills a reusable popup with the caller's texts and callbacks, and puts a random tip on the
 * loading screen. One of the two Show overloads stores what each answer runs, a click runs it, and
 * PreHide drops it, so the popup has to be filled again for each showing. The loading menu counts
 * its tips once when it is initialized and draws one of them before each show.
 */
#include "survival/screens/menus/popup_menus.h"

#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/label.h"
#include "modules/buttons/basic_button.h"

#include <random>

namespace Velkaro::Drovane {

void GenericPopupMenu::Describe(Type<GenericPopupMenu>& type) {
    type.Base<Prototype::Menu>();
    type.Field<&GenericPopupMenu::_titleLabel>("titleLabel");
    type.Field<&GenericPopupMenu::_descriptionLabel>("descriptionLabel");
    type.Field<&GenericPopupMenu::_firstButton>("firstButton");
    type.Field<&GenericPopupMenu::_firstLabel>("firstLabel");
    type.Field<&GenericPopupMenu::_secondButton>("secondButton");
    type.Field<&GenericPopupMenu::_secondLabel>("secondLabel");
}

void GenericPopupMenu::Show(Action<> firstCallback, std::string_view firstText, Action<> secondCallback,
                            std::string_view secondText, std::string_view titleText, std::string_view descriptionText) {
    _firstLabel->SetText(firstText);
    // An earlier filling with one answer may have switched this button off, so it is switched on
    // again each time.
    _secondButton->Owner().SetActive(true);
    _secondLabel->SetText(secondText);
    _firstCallback = std::move(firstCallback);
    _secondCallback = std::move(secondCallback);
    _titleLabel->SetText(titleText);
    _descriptionLabel->SetText(descriptionText);
}

void GenericPopupMenu::Show(Action<> firstCallback, std::string_view firstText, std::string_view titleText,
                            std::string_view descriptionText) {
    _firstLabel->SetText(firstText);
    _secondButton->Owner().SetActive(false);
    _firstCallback = std::move(firstCallback);
    // Clears what an earlier filling with two answers may have left, so that no old callback stays
    // behind the hidden button.
    _secondCallback = nullptr;
    _titleLabel->SetText(titleText);
    _descriptionLabel->SetText(descriptionText);
}

// Both answer buttons must be assigned, even for a popup that only ever shows one; only the close
// button may be missing.
void GenericPopupMenu::InitializeInternal() {
    _firstButton->Initialize();
    _secondButton->Initialize();
    if (Prototype::BasicButton* close = CloseButton())
        close->Initialize();
}

void GenericPopupMenu::DisposeInternal() {
    if (Prototype::BasicButton* close = CloseButton())
        close->Dispose();
    _secondButton->Dispose();
    _firstButton->Dispose();
}

void GenericPopupMenu::SubscribeToEventsInternal() {
    _firstButton->onClick.Add({this, &GenericPopupMenu::OnFirstButtonClicked});
    _secondButton->onClick.Add({this, &GenericPopupMenu::OnSecondButtonClicked});
}

void GenericPopupMenu::UnSubscribeToEventsInternal() {
    _secondButton->onClick.Remove({this, &GenericPopupMenu::OnSecondButtonClicked});
    _firstButton->onClick.Remove({this, &GenericPopupMenu::OnFirstButtonClicked});
}

// Dropping the callbacks also releases whatever they captured. A new filling has to come after
// this point, or it loses its callbacks and its buttons do nothing.
void GenericPopupMenu::PreHide() {
    _firstCallback = nullptr;
    _secondCallback = nullptr;
}

Prototype::BasicButton* GenericPopupMenu::CloseButton() const {
    return closeButton ? closeButton->GetComponent<Prototype::BasicButton>() : nullptr;
}

void GenericPopupMenu::OnFirstButtonClicked() {
    if (_firstCallback)
        _firstCallback();
}

void GenericPopupMenu::OnSecondButtonClicked() {
    if (_secondCallback)
        _secondCallback();
}

void LevelLoadingMenu::Describe(Type<LevelLoadingMenu>& type) {
    type.Base<Prototype::Menu>();
    type.Field<&LevelLoadingMenu::_tipLabel>("tipLabel");
}

// Seeded from the system's random device, so the tips don't have to follow the same order in each
// run.
LevelLoadingMenu::LevelLoadingMenu() : _random(std::random_device()()) {}

void LevelLoadingMenu::InitializeInternal() {
    // The count starts over, so initializing again doesn't add to the old one. Keys are tried from
    // 1 upwards until one is missing: with tips 1, 2 and 4 in the sheet the count is 2, and tip 4
    // is never drawn.
    _tipsCount = 0;
    while (Localization::Has(fmt::format(TIP_KEY_FORMAT, _tipsCount + 1), SHEET))
        ++_tipsCount;
}

void LevelLoadingMenu::PreShow() {
    ChangeTip();
}

void LevelLoadingMenu::ChangeTip() {
    if (!_tipLabel)
        return;
    // With no tips the whole label is hidden, instead of showing a key that has no text.
    if (_tipsCount <= 0) {
        _tipLabel->Owner().SetActive(false);
        return;
    }
    _tipLabel->Owner().SetActive(true);
    // Tips are numbered from 1, and the call counts on a range that leaves out its upper end: with
    // 3 tips it is Range(1, 4), for 1, 2 or 3.
    const int tip = _random.Range(1, _tipsCount + 1);
    _tipLabel->SetText(Localization::Get(fmt::format(TIP_KEY_FORMAT, tip), SHEET));
}

} // namespace Velkaro::Drovane
