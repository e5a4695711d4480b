/*
 * Declares the card that shows one quest, split into a state for a quest in progress and one for a
 * completed quest. The quest's model chooses the state, the state draws itself from that same
 * model, and clicks leave through the listener interface. This keeps the cards free of any
 * knowledge of the menu that holds them.
 */
#pragma once

#include "city/screens/quests/local_quest_ui_model.h"
#include "engine/ui/fwd.h"
#include "modules/fwd.h"
#include "modules/widgets/state_widgets.h"
#include "modules/widgets/widget_pool.h"

namespace Velkaro::Kelm {

// What a card asks of its surroundings; LocalQuestsMenu implements it and sets itself as the
// listener of its pool.
class ILocalQuestWidgetListener {
public:
    virtual ~ILocalQuestWidgetListener() = default;

    /// The rewards are to fly from `source`.
    virtual void OnClaimButtonClicked(std::string questId, Ref<SceneObject> source) = 0;
    // The reference is to the card's model, which LocalQuestsMenu replaces when it rebuilds its
    // list. Copy what is needed beyond the call.
    virtual void OnSearchButtonClicked(const LocalQuestUIModel& quest) = 0;
};

/// What a quest's card shows in either state.
class LocalQuestBaseState : public Prototype::StateWidget<LocalQuestUIModel::eState, std::shared_ptr<LocalQuestUIModel>,
                                                          ILocalQuestWidgetListener> {
public:
    static void Describe(Type<LocalQuestBaseState>& type);

protected:
    // Protected, so that a derived state can extend it and still call this version.
    void RefreshInternal() override;

private:
    // Private to the base: the derived states fill these by way of RefreshInternal.
    Ref<Label> _description;
    Ref<Label> _reward;
    Ref<Slider> _progressBar;
    Ref<Label> _progressLabel;
};

class LocalQuestInProgressState final : public LocalQuestBaseState {
public:
    static void Describe(Type<LocalQuestInProgressState>& type);

    // Must stay the value that GetState gives for a quest that is not completed, as the card's
    // current state is expressed in the same enum.
    LocalQuestUIModel::eState State() const override { return LocalQuestUIModel::eState::IN_PROGRESS; }

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void RefreshInternal() override;
    void OnSearchClicked();

    Ref<Prototype::BasicButton> _searchButton;
};

class LocalQuestCompletedState final : public LocalQuestBaseState {
public:
    static void Describe(Type<LocalQuestCompletedState>& type);

    LocalQuestUIModel::eState State() const override { return LocalQuestUIModel::eState::COMPLETED; }

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void OnClaimClicked();

    Ref<Prototype::BasicButton> _claimButton;
};

/// One quest's card in the quests menu.
class LocalQuestWidget final
    : public Prototype::WidgetWithStates<LocalQuestUIModel::eState, LocalQuestBaseState,
                                         std::shared_ptr<LocalQuestUIModel>, ILocalQuestWidgetListener> {
private:
    // Asks the model at each call and stores no state. Completion alone decides, so whether the
    // quest has been claimed makes no difference here.
    LocalQuestUIModel::eState GetCurrentState() const override { return Model()->GetState(); }
};

// Binds the card, its shared model and the listener type together for the pool in LocalQuestsMenu.
class LocalQuestWidgetsPool final
    : public Prototype::WidgetPool<LocalQuestWidget, std::shared_ptr<LocalQuestUIModel>, ILocalQuestWidgetListener> {};

} // namespace Velkaro::Kelm
