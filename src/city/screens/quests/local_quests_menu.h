#pragma once

#include "city/screens/quests/local_quest_widget.h"
#include "engine/container/injected.h"
#include "modules/menus/menu.h"

namespace Velkaro::Kelm {

class ILocalQuestGroupController;
class ILocalQuestsSystem;

class LocalQuestsMenuModel {
public:
    static void Describe(Type<LocalQuestsMenuModel>& type);

    explicit LocalQuestsMenuModel(ILocalQuestGroupController& group);

    const std::string& GroupId() const;
    /// A new model for each shown quest.
    std::vector<std::shared_ptr<LocalQuestUIModel>> GetQuests() const;
    std::string ProgressLabel() const;
    float Progress() const;
    bool CanBeClaimed() const;

private:
    Injected<Container> _container;
    Ref<ILocalQuestGroupController> _groupController;
};

class QuestsUIService;
class UISystem;

/// The shown quests of the active group, and the way to its prize.
class LocalQuestsMenu final : public Prototype::Menu, public ILocalQuestWidgetListener {
public:
    static void Describe(Type<LocalQuestsMenu>& type);

    /// Closing the menu of a finished group claims its prize.
    void OnCloseButtonClicked() override;
    /// Builds the list anew.
    void Refresh() override;
    /// Redraws the cards in place.
    void RefreshWidgets();

    void OnClaimButtonClicked(std::string questId, Ref<SceneObject> source) override;
    void OnSearchButtonClicked(const LocalQuestUIModel& quest) override;

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override { Refresh(); }
    void OnGroupClaimButtonClicked();
    void ClaimGroup();

    Injected<ILocalQuestsSystem> _localQuestsSystem;
    Injected<Container> _container;
    Ref<Slider> _progressBar;
    Ref<Label> _progressLabel;
    Ref<Prototype::BasicButton> _claimButton;
    std::vector<Ref<SceneObject>> _claimFx;
    Ref<LocalQuestWidgetsPool> _questsPool;
    std::shared_ptr<LocalQuestsMenuModel> _model;
    Injected<QuestsUIService> _questsUIService;
    Injected<UISystem> _uiSystem;
};

} // namespace Velkaro::Kelm
