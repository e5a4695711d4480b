#pragma once

#include "presentation/ui/menu.h"
#include "services/fwd.h"

namespace Velkaro::TemplateGame {

/// The example game's main menu, which slides up into place.
class ExampleMainMenu final : public Core::Menu {
public:
    static constexpr float ANIMATIONS_DURATION = 0.2f;

    static void Describe(Type<ExampleMainMenu>& type);

private:
    Sequence ShowInternal() override;
    Sequence HideInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;
};

/// The level scene's menu, with a rewarded video to try.
class MainMenu final : public Core::Menu {
public:
    static void Describe(Type<MainMenu>& type);

    void OnVideoAdsButtonClick();
    void OnSalesButtonClicked() {}

private:
    void InitializeInternal() override;
    Sequence ShowInternal() override { return Tweens::NewSequence(); }
    Sequence HideInternal() override { return Tweens::NewSequence(); }

    Container* _container = nullptr;
    Core::VideoAdSystem* _videoAdSystem = nullptr;
};

/// A menu that does nothing yet.
class SettingsMenu final : public Core::Menu {
public:
    static void Describe(Type<SettingsMenu>& type);

private:
    Sequence ShowInternal() override { return Tweens::NewSequence(); }
    Sequence HideInternal() override { return Tweens::NewSequence(); }
};

/// Draws nothing in the developers' pass.
class GameTemplateMenu final : public Component {
public:
    static void Describe(Type<GameTemplateMenu>& type);
};

} // namespace Velkaro::TemplateGame
