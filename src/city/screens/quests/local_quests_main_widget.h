#pragma once

#include "city/screens/quests/local_quest_ui_model.h"
#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "modules/fwd.h"
#include "modules/widgets/state_widgets.h"

namespace Velkaro::Kelm {

class ILocalQuestGroupController;
class ILocalQuestsSystem;

/// The active group, reduced to the one quest that matters most.
class LocalQuestsMainWidgetModel {
public:
    static void Describe(Type<LocalQuestsMainWidgetModel>& type);

    VELKARO_ENUM(eState, IN_PROGRESS, COMPLETED, GROUP_TO_CLAIM);

    explicit LocalQuestsMainWidgetModel(ILocalQuestGroupController& group);

    const std::string& GroupId() const;
    /// The first that can be claimed, else the first in progress, else null.
    std::shared_ptr<LocalQuestUIModel> GetCurrentQuest() const;
    /// None for a group that shows no quest, yet has unclaimed ones.
    std::optional<eState> GetState() const;

private:
    Injected<Container> _container;
    Ref<ILocalQuestGroupController> _questGroupController;
};

class LocalQuestsMainBaseState
    : public Prototype::StateWidget<LocalQuestsMainWidgetModel::eState, std::shared_ptr<LocalQuestsMainWidgetModel>> {};

/// A state that names the current quest and its progress.
class LocalQuestsMainQuestState : public LocalQuestsMainBaseState {
public:
    static void Describe(Type<LocalQuestsMainQuestState>& type);

private:
    void RefreshInternal() override;

    Ref<Label> _title;
    Ref<Label> _progressLabel;
};

class LocalQuestsMainInProgressState final : public LocalQuestsMainQuestState {
public:
    LocalQuestsMainWidgetModel::eState State() const override {
        return LocalQuestsMainWidgetModel::eState::IN_PROGRESS;
    }
};

class LocalQuestsMainCompletedState final : public LocalQuestsMainQuestState {
public:
    LocalQuestsMainWidgetModel::eState State() const override { return LocalQuestsMainWidgetModel::eState::COMPLETED; }
};

class LocalQuestsMainGroupClaimState final : public LocalQuestsMainBaseState {
public:
    LocalQuestsMainWidgetModel::eState State() const override {
        return LocalQuestsMainWidgetModel::eState::GROUP_TO_CLAIM;
    }
};

class UISystem;

/// The quest on the heads-up display, which opens the quests menu.
class LocalQuestsMainWidget final
    : public Prototype::WidgetWithStates<LocalQuestsMainWidgetModel::eState, LocalQuestsMainBaseState,
                                         std::shared_ptr<LocalQuestsMainWidgetModel>> {
public:
    static void Describe(Type<LocalQuestsMainWidget>& type);

    /// Fetches its own model, and hides the widget while there is nothing to show.
    void Refresh() override;

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    LocalQuestsMainWidgetModel::eState GetCurrentState() const override { return Model()->GetState().value(); }
    void OnButtonClicked();

    Injected<ILocalQuestsSystem> _localQuestsSystem;
    Injected<Container> _container;
    Ref<Prototype::BasicButton> _basicButton;
    Injected<UISystem> _uiSystem;
};

} // namespace Velkaro::Kelm
