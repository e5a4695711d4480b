/*
 * Implements the small menus of the template: one that slides and fades, one that can start a
 * video ad, and others with little more than their registration. ExampleMainMenu builds its
 * animations from the place where its canvas group currently stands. MainMenu looks up the ad
 * system once during initialization and keeps the pointer for its button.
 */
#include "template_game/menus/template_menus.h"

#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "presentation/ui/ui_animations.h"
#include "services/ads/video_ad_system.h"

namespace Velkaro::TemplateGame {

void ExampleMainMenu::Describe(Type<ExampleMainMenu>& type) {
    type.Base<Core::Menu>();
}

Sequence ExampleMainMenu::ShowInternal() {
    CanvasGroup& group = *Ref(GetComponent<CanvasGroup>());
    // The current anchored y is taken as the resting place. With y at 40, the group travels from
    // 140 to 40 in 0.2 seconds.
    const float height = group.GetRectTransform().AnchoredPosition().y;
    return Core::UIAnimations::AppearVertical(group, height + 100, height, ANIMATIONS_DURATION);
}

Sequence ExampleMainMenu::HideInternal() {
    CanvasGroup& group = *Ref(GetComponent<CanvasGroup>());
    const float height = group.GetRectTransform().AnchoredPosition().y;
    return Core::UIAnimations::DisappearVertical(group, height, height + 100, ANIMATIONS_DURATION);
}

void ExampleMainMenu::ShowInstantlyInternal() {
    // Changes only the opacity and leaves the position alone.
    Group().SetAlpha(1);
}

void ExampleMainMenu::HideInstantlyInternal() {
    Group().SetAlpha(0);
}

void MainMenu::Describe(Type<MainMenu>& type) {
    type.Base<Core::Menu>();
    type.Operation<&MainMenu::OnVideoAdsButtonClick>("OnVideoAdsButtonClick");
    type.Operation<&MainMenu::OnSalesButtonClicked>("OnSalesButtonClicked");
}

void MainMenu::InitializeInternal() {
    _container = &Scenes::Active().GetContainer();
    // TryResolve may find nothing, which leaves the pointer null and makes the video button do
    // nothing.
    _videoAdSystem = _container->TryResolve<Core::VideoAdSystem>();
}

void MainMenu::OnVideoAdsButtonClick() {
    if (_videoAdSystem)
        _videoAdSystem->ShowVideo("MAIN_MENU");
}

void SettingsMenu::Describe(Type<SettingsMenu>& type) {
    type.Base<Core::Menu>();
}

void GameTemplateMenu::Describe(Type<GameTemplateMenu>&) {}

} // namespace Velkaro::TemplateGame
