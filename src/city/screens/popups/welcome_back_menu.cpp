/*
 * Turns the result of an away simulation into texts and a progress bar, and pays it out when the
 * player closes the menu. SetData must come first: it stores the shared result that the model's
 * methods read without a null check, then draws it. A watched video multiplies that same result
 * object and redraws, so the amounts shown and the amounts claimed come from one source. Closing
 * takes the menu off the stack, claims the result, then runs the stored callback, in that order.
 */
#include "city/screens/popups/welcome_back_menu.h"

#include "city/screens/kit/video_button.h"
#include "city/simulation/away/game_away_service.h"
#include "city/simulation/resources/resource.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/scene/pose.h"
#include "engine/text/strings.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "kernel/format/prettifier_service.h"
#include "kernel/format/time_texts.h"
#include "services/away/away_service.h"

namespace Velkaro::Kelm {

// The one limit behind both the bar and its "Max" label, so the two cannot disagree.
double WelcomeBackMenuModel::MaxAwayTime() {
    return Core::AwaySettings::GetSettings()->baseTimeAwayLimit;
}

std::string WelcomeBackMenuModel::AwayMaxLabel() {
    return "Max " + Core::ToShortReadableTime(MaxAwayTime());
}

// The share of the limit that was simulated, not clamped here: 1800 seconds against a limit of
// 7200 gives 0.25.
float WelcomeBackMenuModel::AwayProgress() const {
    return static_cast<float>(result->SimulatedSeconds() / MaxAwayTime());
}

std::string WelcomeBackMenuModel::AwayProgressLabel() const {
    return Core::ToShortReadableTime(result->SimulatedSeconds(), 2);
}

// Joins the gains into one rich-text line, each kept unbroken with its icon by the nobr tag. Zero
// amounts and prosperity are skipped, so a result that holds nothing else gives an empty string,
// which Refresh takes as its sign that there is nothing to show.
std::string WelcomeBackMenuModel::Reward() const {
    std::string text;
    for (const auto& [resource, amount] : result->CurrenciesGenerated())
        if (amount > 0 && ResourcesUtils::ToResource(resource) != eResource::PROSPERITY)
            text += fmt::format("<nobr><sprite name=\"{}\"> {}</nobr>  ", Strings::ToLower(resource),
                                Core::PrettifierService::ToShortNumber(amount, 2));
    return text;
}

void WelcomeBackMenu::Describe(Type<WelcomeBackMenu>& type) {
    type.Base<Prototype::Menu>();
    type.Inject<&WelcomeBackMenu::_awayService>();
    type.Field<&WelcomeBackMenu::_awayProgress>("awayProgress");
    type.Field<&WelcomeBackMenu::_awayProgressLabel>("awayProgressLabel");
    type.Field<&WelcomeBackMenu::_awayMaxLabel>("awayMaxLabel");
    type.Field<&WelcomeBackMenu::_rewardLabel>("rewardLabel");
    type.Field<&WelcomeBackMenu::_x2Button>("x2Button");
    type.Field<&WelcomeBackMenu::_x2AppliedTab>("x2AppliedTab");
}

void WelcomeBackMenu::SetData(std::shared_ptr<Core::IAwaySimulationResult> result, Action<> onComplete) {
    _model = {std::move(result)};
    _onComplete = std::move(onComplete);
    Refresh();
}

// Reads everything from the model again, so it can run after SetData and again once the result has
// been multiplied.
void WelcomeBackMenu::Refresh() {
    _awayProgress->SetValue(_model.AwayProgress());
    _awayProgressLabel->SetText(_model.AwayProgressLabel());
    _awayMaxLabel->SetText(WelcomeBackMenuModel::AwayMaxLabel());
    // Away for less than a turn, nothing was made: the box says so rather than stand empty.
    const std::string reward = _model.Reward();
    _rewardLabel->SetText(reward.empty() ? Localization::Get("UI_WELCOME_BACK_NOTHING", "UI") : reward);
    // Nothing doubles nothing: a video is offered only where there is something to double.
    if (reward.empty())
        _x2Button->Owner().SetActive(false);
    _x2Button->Refresh();
}

void WelcomeBackMenu::OnCloseButtonClicked() {
    // Off the stack first: both the payment and the start-up that goes on may stack the prosperity rewards.
    Menu::OnCloseButtonClicked();
    _awayService->ClaimSimulation(*_model.result, PositionOf(closeButton->GetTransform()));
    // The member is emptied before the callback runs. A callback that leads back to SetData can
    // thus store a new one without having it wiped afterwards.
    std::exchange(_onComplete, {})();
}

void WelcomeBackMenu::InitializeInternal() {
    _x2Button->Initialize();
}

void WelcomeBackMenu::DisposeInternal() {
    _x2Button->Dispose();
}

// Add and Remove take the same object and method pair, which is how the handler is found again.
void WelcomeBackMenu::SubscribeToEventsInternal() {
    _x2Button->onVideoWatched.Add({this, &WelcomeBackMenu::OnVideoWatched});
}

void WelcomeBackMenu::UnSubscribeToEventsInternal() {
    _x2Button->onVideoWatched.Remove({this, &WelcomeBackMenu::OnVideoWatched});
}

void WelcomeBackMenu::OnUpdate() {
    _x2Button->Refresh();
}

// The result is multiplied before Refresh, so that the reward text is built from the new amounts.
// Hiding the button takes the offer away once it has been used.
void WelcomeBackMenu::OnVideoWatched() {
    _x2AppliedTab->SetActive(true);
    _x2Button->Owner().SetActive(false);
    _model.result->ApplyMultipier(2);
    Refresh();
}

} // namespace Velkaro::Kelm
