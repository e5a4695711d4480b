/*
 * Draws a quest's card in its two states and passes button clicks on to the listener. The base
 * state fills the texts and the bar that both states share, and each derived state adds one
 * button, which it initializes, subscribes to and disposes of itself. The clicks change nothing
 * here: the listener decides what a search or a claim does.
 */
#include "city/screens/quests/local_quest_widget.h"

#include "city/progression/goals/goal_utils.h"
#include "engine/reflect/type.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "modules/buttons/basic_button.h"

namespace Velkaro::Kelm {

void LocalQuestBaseState::Describe(Type<LocalQuestBaseState>& type) {
    type.Field<&LocalQuestBaseState::_description>("description");
    type.Field<&LocalQuestBaseState::_reward>("reward");
    type.Field<&LocalQuestBaseState::_progressBar>("progressBar");
    type.Field<&LocalQuestBaseState::_progressLabel>("progressLabel");
}

// Asks the model for each value anew, so a refresh in place picks up progress made since the card
// was spawned.
void LocalQuestBaseState::RefreshInternal() {
    _description->SetText(Model()->Description());
    _reward->SetText(Model()->Reward());
    _progressBar->SetValue(Model()->Progress());
    _progressLabel->SetText(Model()->ProgressLabel());
}

void LocalQuestInProgressState::Describe(Type<LocalQuestInProgressState>& type) {
    type.Base<LocalQuestBaseState>();
    type.Field<&LocalQuestInProgressState::_searchButton>("searchButton");
}

void LocalQuestInProgressState::InitializeInternal() {
    _searchButton->Initialize();
}

void LocalQuestInProgressState::DisposeInternal() {
    _searchButton->Dispose();
}

void LocalQuestInProgressState::SubscribeToEventsInternal() {
    _searchButton->onClick.Add({this, &LocalQuestInProgressState::OnSearchClicked});
}

void LocalQuestInProgressState::UnSubscribeToEventsInternal() {
    _searchButton->onClick.Remove({this, &LocalQuestInProgressState::OnSearchClicked});
}

// Calls the base first, since this override would otherwise leave the shared texts and bar
// unfilled. Searching is turned off for goals on the total spent of a resource. The button's name
// carries the quest's ID: for a quest "q1" it becomes "SearchButton_q1".
void LocalQuestInProgressState::RefreshInternal() {
    LocalQuestBaseState::RefreshInternal();
    _searchButton->SetInteractable(GoalUtils::GetGoalType(Model()->GoalParameter()) != eGoalType::RESOURCE_TOTAL_SPENT);
    // Tutorials point at it by this name.
    _searchButton->Owner().SetName("SearchButton_" + Model()->Id());
}

void LocalQuestInProgressState::OnSearchClicked() {
    Listener()->OnSearchButtonClicked(*Model());
}

void LocalQuestCompletedState::Describe(Type<LocalQuestCompletedState>& type) {
    type.Base<LocalQuestBaseState>();
    type.Field<&LocalQuestCompletedState::_claimButton>("claimButton");
}

void LocalQuestCompletedState::InitializeInternal() {
    _claimButton->Initialize();
}

void LocalQuestCompletedState::DisposeInternal() {
    _claimButton->Dispose();
}

// The handler is bound to this state object, so the matching removal below must name the same
// object and method.
void LocalQuestCompletedState::SubscribeToEventsInternal() {
    _claimButton->onClick.Add({this, &LocalQuestCompletedState::OnClaimClicked});
}

void LocalQuestCompletedState::UnSubscribeToEventsInternal() {
    _claimButton->onClick.Remove({this, &LocalQuestCompletedState::OnClaimClicked});
}

// The card's own scene object is handed over as the place the rewards fly from. LocalQuestsMenu
// answers by despawning the cards and building new ones, this one included, so add nothing after
// the call that relies on the model or the card.
void LocalQuestCompletedState::OnClaimClicked() {
    Listener()->OnClaimButtonClicked(Model()->Id(), &Owner());
}

} // namespace Velkaro::Kelm
