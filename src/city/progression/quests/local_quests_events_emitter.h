/*
 * Declares the listener that answers quest events with a widget refresh, a sound, or a save and an
 * analytics report. Answers of a single step are written in place, while completion and group
 * claims, which take more, are defined in the source file.
 */
#pragma once

#include "city/progression/quests/local_quests_services.h"
#include "engine/container/injected.h"
#include "kernel/fwd.h"
#include "server/fwd.h"

namespace Velkaro::Kelm {

class ILocalQuestsSystem;

class UISystem;

/// Keeps the heads-up display's quest current, and saves and reports each claim.
class LocalQuestsEventsEmitter final : public ILocalQuestsEventsListener {
public:
    static void Describe(Type<LocalQuestsEventsEmitter>& type);

    void OnQuestGroupActivated(ILocalQuestGroupController&) override { RefreshWidget(); }
    void OnQuestGroupDeactivated(ILocalQuestGroupController&) override { RefreshWidget(); }
    // Nothing is needed here: a group refreshes a quest right after activating it, and a changed
    // value then arrives as an update.
    void OnQuestActivated(ILocalQuestController&) override {}
    void OnQuestDeactivated(ILocalQuestController&) override {}
    void OnQuestUpdated(ILocalQuestController&) override { RefreshWidget(); }
    void OnQuestCompleted(ILocalQuestController& quest) override;
    // Does not refresh the groups, since the quest's claim listener has been called by then.
    void OnQuestClaimed(ILocalQuestController&) override { RecordClaim(); }
    void OnQuestGroupClaimed(ILocalQuestGroupController& group) override;

private:
    void RefreshWidget();
    void RecordClaim();

    Injected<ILocalQuestsSystem> _localQuestsSystem;
    Injected<Core::ISaveService> _saveService;
    Injected<Core::BiGameEventUseCases> _biGameEventUseCases;
    Injected<Core::IBiGameEventSystem> _biGameEventSystem;
    Injected<Core::ISoundService> _soundService;
    Injected<UISystem> _uiSystem;
};

} // namespace Velkaro::Kelm
