/*
 * Builds the mission menu anew each time it is shown, and keeps its timer and goals current while
 * it is open. PreShow makes sure of a current mission, sets the texts and sections, and refills
 * the three pools. RefreshGoals can then be called alone when progress changes. The menu also
 * passes initialization, disposal and ticks on to its child widgets. Claiming ends with the menu
 * being hidden.
 */
#include "city/screens/missions/mission_menu.h"

#include "city/progression/missions/missions_system.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/missions/mission_lines.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "modules/buttons/basic_button.h"

namespace Velkaro::Kelm {

void MissionMenu::Describe(Type<MissionMenu>& type) {
    type.Base<Menu>();
    type.Field<&MissionMenu::_illustration>("illustration");
    type.Field<&MissionMenu::_crisisContent>("crisisContent");
    type.Field<&MissionMenu::_failureContent>("failureContent");
    type.Field<&MissionMenu::_missionDescription>("missionDescription");
    type.Field<&MissionMenu::_missionTimer>("missionTimer");
    type.Field<&MissionMenu::_goalsPool>("goalsPool");
    type.Field<&MissionMenu::_rewardsPool>("rewardsPool");
    type.Field<&MissionMenu::_claimButton>("claimButton");
    type.Field<&MissionMenu::_noneEffect>("noneEffect");
    type.Field<&MissionMenu::_effectsPool>("effectsPool");
    type.Inject<&MissionMenu::_missionsSystem>();
    type.Inject<&MissionMenu::_missionsUseCases>();
    type.Inject<&MissionMenu::_uiSystem>();
}

void MissionMenu::RefreshGoals() {
    // The lines are redrawn in place: their models point at the live goals, so nothing has to be
    // spawned again.
    _goalsPool->RefreshWidgets();
    _claimButton->Owner().SetActive(_missionsSystem->HasCompletedCurrentMission());
}

void MissionMenu::InitializeInternal() {
    _missionTimer->Initialize();
    _goalsPool->Initialize();
    _rewardsPool->Initialize();
    _effectsPool->Initialize();
}

void MissionMenu::DisposeInternal() {
    _missionTimer->Dispose();
    _goalsPool->Dispose();
    _rewardsPool->Dispose();
    _effectsPool->Dispose();
}

void MissionMenu::SubscribeToEventsInternal() {
    _claimButton->onClick.Add({this, &MissionMenu::OnClaimButtonClicked});
}

void MissionMenu::UnSubscribeToEventsInternal() {
    _claimButton->onClick.Remove({this, &MissionMenu::OnClaimButtonClicked});
}

void MissionMenu::PreShow() {
    // Must come before CurrentMission(), since this call can turn a waiting offer into the current
    // mission. The pointer can still be null afterwards, and the code below allows for that.
    _missionsSystem->GenerateMissionAvailable();
    const MissionController* mission = _missionsSystem->CurrentMission();

    // There is none when the offer had to be dropped.
    _missionDescription->SetText(
        Localization::Get(mission ? mission->Model().StaticModel().localization : "MISSION_WITHDRAWN", "MISSIONS"));
    // A crisis is a mission with a duration. Only then do the timer and the crisis and failure
    // sections show; without a mission they are hidden.
    const bool isCrisis = mission && mission->Model().HasDuration();
    _missionTimer->Owner().SetActive(isCrisis);
    _crisisContent->SetActive(isCrisis);
    _failureContent->SetActive(isCrisis);
    _noneEffect->SetActive(!mission || mission->Effects().empty());

    // The pools still hold the lines of the last showing, so they are emptied first; otherwise old
    // and new lines would stand together. This also leaves the menu without lines when there is no
    // mission.
    _goalsPool->DespawnWidgets();
    _rewardsPool->DespawnWidgets();
    _effectsPool->DespawnWidgets();
    if (mission)
        SpawnLines(*mission);
    // Comes last because it works on the goal lines just spawned; it also sets the claim button
    // for this mission.
    RefreshGoals();
}

void MissionMenu::TickInternal(float deltaTime) {
    // The timer gets its ticks from the menu, and only while a mission is active.
    if (_missionsSystem->IsMissionActive())
        _missionTimer->Tick(deltaTime);
}

void MissionMenu::SpawnLines(const MissionController& mission) {
    for (const auto& goal : mission.Model().Goals())
        _goalsPool->SpawnWidget({goal});
    _rewardsPool->SpawnWidgets(MissionRewardWidgetModel::Of(mission));
    for (const auto& effect : mission.Effects())
        _effectsPool->SpawnWidget(MissionEffectWidgetModel::Of(*effect));
}

void MissionMenu::OnClaimButtonClicked() {
    // Nothing is redrawn after the claim: the menu is hidden, and the next PreShow rebuilds its
    // content.
    _missionsUseCases->ClaimMission();
    _uiSystem->HideMenu(*this);
}

} // namespace Velkaro::Kelm
