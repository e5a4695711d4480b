#pragma once

#include "engine/core/random.h"
#include "engine/ui/fwd.h"
#include "modules/menus/menu.h"

namespace Velkaro::Prototype {
class BasicButton;
}

namespace Velkaro::Drovane {

/// A question with one or two answers, each running what the caller gave. It only fills itself: the caller shows it
/// with the stack, and an answer closes it. Its close button is the menu's own, which runs neither answer.
class GenericPopupMenu : public Prototype::Menu {
public:
    static void Describe(Type<GenericPopupMenu>& type);

    // Filling the popup and showing it are two things: both are `Show`, and the menu's own stays reachable.
    using Menu::Show;
    void Show(Action<> firstCallback, std::string_view firstText, Action<> secondCallback, std::string_view secondText,
              std::string_view titleText, std::string_view descriptionText);
    void Show(Action<> firstCallback, std::string_view firstText, std::string_view titleText,
              std::string_view descriptionText);

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    /// A popup on its way out answers nothing any more.
    void PreHide() override;
    void OnFirstButtonClicked();
    void OnSecondButtonClicked();
    Prototype::BasicButton* CloseButton() const;

    Ref<Label> _titleLabel;
    Ref<Label> _descriptionLabel;
    Ref<Prototype::BasicButton> _firstButton;
    Ref<Label> _firstLabel;
    Ref<Prototype::BasicButton> _secondButton;
    Ref<Label> _secondLabel;
    Action<> _firstCallback;
    Action<> _secondCallback;
};

/// Stands in the way while a purchase or a premium spend waits for the server.
class WaitForServerPopupMenu : public Prototype::Menu {};

/// The loading screen of a level, shown beside the stack, with a tip drawn anew at each show.
class LevelLoadingMenu : public Prototype::Menu {
public:
    static void Describe(Type<LevelLoadingMenu>& type);

    static constexpr std::string_view TIP_KEY_FORMAT = "LEVEL_LOADING_TIP_{0}";
    static constexpr std::string_view SHEET = "UI";

    LevelLoadingMenu();

    int TipsCount() const { return _tipsCount; }

private:
    void InitializeInternal() override;
    void PreShow() override;
    void ChangeTip();

    Ref<Label> _tipLabel;
    int _tipsCount = 0;
    RandomSource _random;
};

} // namespace Velkaro::Drovane
