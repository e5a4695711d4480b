/*
 * Stands in for the services around the survival world so that tests can check who was called and
 * in what order. Most fakes hold a reference to one shared Journal and append "who.What" entries,
 * which puts calls to different systems into a single sequence; that journal must outlive them.
 * Public fields set the answers a fake gives or keep what it was told, while many other calls do
 * nothing and leave no entry. The brain, navigator and character are GoogleMock classes instead,
 * with expectations set per test.
 */
#pragma once

#include "engine/tween/tween.h"
#include "kernel/analytics/analytics_provider.h"
#include "kernel/audio/music_service.h"
#include "server/analytics/bi_game_event_system.h"
#include "server/save/save_service.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/economy/effects/effect_type.h"
#include "survival/economy/money_cache/money_cache.h"
#include "survival/world/camp/camp_ports.h"
#include "survival/world/goals/goals_ports.h"
#include "survival/world/levels/levels_ports.h"
#include "survival/world/lives/lives_ports.h"
#include "survival/world/ports/survival_screens.h"
#include "survival/world/streak/streak_ports.h"
#include "survival/world/tutorials/tutorial_ports.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace Velkaro::Drovane::Fakes {

/// What the fakes were asked, in order, as "who.What".
using Journal = std::vector<std::string>;

// The co_return is what makes this a coroutine; the routine it hands back has no work in it and
// finishes once run.
inline Routine Nothing() {
    co_return;
}

// Records Initialize, Dispose and Save; the remaining calls are silent.
struct FakeSave : Object, Core::ISaveService {
    explicit FakeSave(Journal& journal) : journal(journal) {}

    void Initialize() override { journal.push_back("save.Initialize"); }
    void Dispose() override { journal.push_back("save.Dispose"); }
    // The listener is dropped here, in Save and in ForceSaveInRemote, so code that waits for its
    // answer does not continue.
    void Load(Listener) override {}
    void Save(Listener) override { journal.push_back("save.Save"); }
    void ForceSaveInRemote(Listener) override {}
    std::shared_ptr<Core::GamePersistentModelBase> PersistentModel() const override { return model; }
    // Both getters share one pointer, so the current and the last serialized model are the same
    // object.
    std::shared_ptr<Core::GamePersistentModelBase> LastModelSerialized() const override { return model; }
    void ResetPersistentModel() override {}
    void EnableSave() override {}
    void DisableSave() override {}

    Journal& journal;
    // Null until a test assigns it.
    std::shared_ptr<Core::GamePersistentModelBase> model;
};

/// Transitions are empty sequences on real time, done at the next tween update.
struct FakeScreens : Object, ISurvivalScreens {
    explicit FakeScreens(Journal& journal) : journal(journal) {}

    // Shared by the four menu transitions. The entry is written at the call, not when the returned
    // sequence ends, so the journal shows the order of requests.
    Sequence Note(std::string what) {
        journal.push_back("screens." + what);
        return Tweens::NewSequence().SetUnscaled();
    }
    static std::string NameOf(eSurvivalMenu menu) { return std::string(EnumName(menu)); }

    void Initialize() override { journal.push_back("screens.Initialize"); }
    void Tick(float) override { journal.push_back("screens.Tick"); }
    void Dispose() override { journal.push_back("screens.Dispose"); }
    Sequence ShowMenu(eSurvivalMenu menu) override { return Note("ShowMenu " + NameOf(menu)); }
    Sequence HideMenu(eSurvivalMenu menu) override { return Note("HideMenu " + NameOf(menu)); }
    // The calls outside the stack write the shorter "Show " and "Hide ", which keeps them apart
    // from "ShowMenu " and "HideMenu " for the same menu.
    Sequence ShowMenuOutsideStack(eSurvivalMenu menu) override { return Note("Show " + NameOf(menu)); }
    Sequence HideMenuOutsideStack(eSurvivalMenu menu) override { return Note("Hide " + NameOf(menu)); }
    // No menu state is kept, so this stays false even right after ShowMenu.
    bool IsMenuVisible(eSurvivalMenu) const override { return false; }
    // Returns a default-constructed Sequence, not one made by NewSequence as in Note.
    Engine::Sequence ShowMainMenu() override {
        journal.push_back("screens.ShowMainMenu");
        return {};
    }
    void HideMainMenu() override { journal.push_back("screens.HideMainMenu"); }
    // The flag picks the entry: true gives "screens.RanOutOfTime", false gives
    // "screens.PlayerDied".
    void SetSecondOportunityRanOutOfTime(bool ranOut) override {
        journal.push_back(ranOut ? "screens.RanOutOfTime" : "screens.PlayerDied");
    }
    // This is a plain function that returns a routine, so the entry appears at the call, even if
    // the caller has not yet run the routine.
    Routine ShowWinStreakRewards() override {
        journal.push_back("screens.ShowWinStreakRewards");
        return Nothing();
    }
    void EnableJoystick() override {}
    void DisableJoystick() override {}
    bool HasMovedJoystick() const override { return false; }
    void ShowMovementTutorialHelper() override {}
    void HideMovementTutorialHelper() override {}
    void ShowArrowIndicator(SceneObject&, SceneObject&) override {}
    void HideArrowIndicator() override {}
    void RefreshHeader() override {}
    bool IsHeaderVisible() const override { return false; }
    void RefreshMainMenu() override {}
    // Counted instead of journaled, so frequent refreshes do not crowd the sequence of entries.
    // The count goes up before the callback, which therefore sees the current refresh included.
    void RefreshGameplayMenu() override {
        ++gameplayRefreshes;
        // Calling an empty std::function would throw, and the callback is optional.
        if (onGameplayRefresh)
            onGameplayRefresh();
    }
    void RefreshPlayerWidget() override {}
    void RefreshGoals() override {}
    void RefreshGoal(const std::string&) override {}
    Vec3 GoalsXPTargetPosition() const override { return Vec3(0); }

    Journal& journal;
    int gameplayRefreshes = 0;
    std::function<void()> onGameplayRefresh;
};

// Loading and unloading finish without changing anything; the entries are the only trace.
struct FakeCamp : Object, ICampSystem {
    explicit FakeCamp(Journal& journal) : journal(journal) {}

    void Initialize() override { journal.push_back("camp.Initialize"); }
    void Dispose() override { journal.push_back("camp.Dispose"); }
    Routine LoadCamp() override {
        journal.push_back("camp.LoadCamp");
        return Nothing();
    }
    // As in LoadCamp, the entry is written at the call and the routine itself is empty.
    Routine UnloadCamp() override {
        journal.push_back("camp.UnloadCamp");
        return Nothing();
    }

    Journal& journal;
};

// Keeps a plain count with no unlock level, so Increase adds one whatever the game's level is.
struct FakeStreak : Object, IStreakSystem {
    explicit FakeStreak(Journal& journal) : journal(journal) {}

    int StreakCount() const override { return count; }
    bool IsUnlocked() const override { return true; }
    void Initialize() override { journal.push_back("streak.Initialize"); }
    void Dispose() override { journal.push_back("streak.Dispose"); }
    // Clears the count but leaves rewards alone, so the tier stays as it was.
    void Reset() override {
        journal.push_back("streak.Reset");
        count = 0;
    }
    void Increase() override {
        journal.push_back("streak.Increase");
        ++count;
    }
    // Follows from the rewards field, not from the count: with count 7 and no reward ids it is -1,
    // and with one id it is 0 even at count 0.
    int GetCurrentTier() const override { return rewards.rewardsIds.empty() ? -1 : 0; }
    StreakTierData GetCurrentRewards() const override { return rewards; }
    StreakPersistentModel GeneratePersistentModel() const override { return {.streakCount = count}; }
    // A null model means a count of 0. Unlike Reset, loading leaves no entry.
    void LoadPersistentModel(const StreakPersistentModel* model) override { count = model ? model->streakCount : 0; }

    Journal& journal;
    int count = 0;
    // Empty by default, which means no tier; a test fills in the ids to have rewards pending.
    StreakTierData rewards;
};

// Starts full at five lives, with the counter open for a test to set directly.
struct FakeLives : Object, ILivesSystem {
    explicit FakeLives(Journal& journal) : journal(journal) {}

    int Lives() const override { return lives; }
    bool HasInfiniteLives() const override { return infinite; }
    bool HasLives() const override { return lives > 0; }
    // The same 5 appears in HasMaxLives and as the starting value of lives, so the three have to
    // change together.
    int MaxLives() const override { return 5; }
    bool HasMaxLives() const override { return lives >= 5; }
    int NextLifeTimestamp() const override { return -1; }
    int InfiniteLivesTimestamp() const override { return 0; }
    void Initialize() override { journal.push_back("lives.Initialize"); }
    void Dispose() override { journal.push_back("lives.Dispose"); }
    void Tick(float) override { journal.push_back("lives.Tick"); }
    // There is no cap: adding 2 to 5 gives 7, and HasMaxLives stays true because it compares with
    // >=.
    void AddLives(int amount) override { lives += amount; }
    // Takes a life even when infinite is set, and does not call the callback. From 0 it goes to
    // -1, where HasLives is still false.
    void ConsumeLife(std::function<void(bool)>) override {
        journal.push_back("lives.ConsumeLife");
        --lives;
    }
    void AddInfiniteLivesTime(int) override {}
    // The 77 is a fixed mark that a test can look for in a larger saved model; it does not depend
    // on lives.
    LivesPersistentModel GeneratePersistentModel() const override { return {.nextLifeTimestamp = 77}; }
    // Notes only whether a model was given; lives keeps its value.
    void LoadPersistentModel(const LivesPersistentModel* model) override {
        journal.push_back(model ? "lives.Load" : "lives.Load none");
    }

    Journal& journal;
    int lives = 5;
    bool infinite = false;
};

// Journals the timer's start and the ticks; the registering calls are ignored, so no goal makes
// progress here.
struct FakeGoals : Object, IGoalsService {
    explicit FakeGoals(Journal& journal) : journal(journal) {}

    GoalsGroup* CurrentGoalsGroup() const override { return group; }
    // Ignored: CurrentGoalsGroup changes only when a test writes to group.
    void SetGoalsGroup(GoalsGroup*) override {}
    GoalsGroup* FindGoalsGroup() const override { return nullptr; }
    float ElapsedTime() const override { return 0; }
    float RemainingTime() const override { return 0; }
    void StartGoalsTimer() override { journal.push_back("goals.StartGoalsTimer"); }
    void PauseGoalsTimer() override {}
    void ResumeGoalsTimer() override {}
    void StartTrackingGoals() override {}
    void StopGoalTracking() override {}
    void AddGoalsTime(float) override {}
    void RegisterEnemyDeath(eEnemyType, std::uint32_t) override {}
    void RegisterResourceCollected(eResource, std::uint32_t) override {}
    void RegisterTriggerCompleted(const Engine::Component&, const ITriggerable*) override {}
    void RegisterEvent(const std::string&) override {}
    void Tick(float) override { journal.push_back("goals.Tick"); }

    Journal& journal;
    // Not owned; a test that sets it must keep the group alive while it is in use.
    GoalsGroup* group = nullptr;
};

// One flag, blocks, answers both whether a tutorial is running and whether the game is blocked, so
// the two cannot differ here.
struct FakeTutorials : Object, IDrovaneTutorialSystem {
    explicit FakeTutorials(Journal& journal) : journal(journal) {}

    bool IsAnyTutorialRunning() override { return blocks; }
    bool ShouldBlockGame() const override { return blocks; }
    void Initialize() override { journal.push_back("tutorials.Initialize"); }
    void Dispose() override { journal.push_back("tutorials.Dispose"); }
    void Tick(float) override { journal.push_back("tutorials.Tick"); }
    void SubscribeToEvents() override {}
    void UnsubscribeToEvents() override {}
    void CheckTutorials(bool) override {}
    // A fixed one-entry model, "Movement" with true, which does not reflect anything loaded
    // before.
    DrovaneTutorialPersistenceModel GeneratePersistenceModel() override { return {{"Movement"}, {true}}; }
    // The two entries tell a saved model from a missing one; its contents are not read.
    void LoadPersistentModel(const DrovaneTutorialPersistenceModel* model) override {
        journal.push_back(model ? "tutorials.Load" : "tutorials.Load none");
    }

    Journal& journal;
    bool blocks = false;
};

// The level is a public field, which lets a test move the player to a level without loading one.
struct FakeLevels : Object, ILevelsSystem {
    explicit FakeLevels(Journal& journal) : journal(journal) {}

    // Returns a reference, so the name has to live in a member and not in a temporary.
    const std::string& LastLevelLoadedSceneName() const override { return sceneName; }
    bool IsInGameplay() const override { return inGameplay; }
    int CurrentLevel() const override { return level; }
    int CurrentLevelRetryGold() const override { return 10; }
    const IChaptersStaticModel* ChaptersStaticModel() const override { return nullptr; }
    void Initialize() override { journal.push_back("levels.Initialize"); }
    void Dispose() override { journal.push_back("levels.Dispose"); }
    void Tick(float) override { journal.push_back("levels.Tick"); }
    // Leaves no journal entry; the change shows in level and in the generated model.
    void IncreaseLevel() override { ++level; }
    // Loading and unloading end at once, are not journaled and do not touch inGameplay or
    // sceneName, which a test sets itself.
    Routine LoadLevel() override { return Nothing(); }
    Routine UnloadLevel() override { return Nothing(); }
    void ContinueLevel() override {}
    LevelsPersistentModel GeneratePersistentModel() const override { return {.level = level}; }
    // A null model goes back to 1, the same value a new fake starts with.
    void LoadPersistentModel(const LevelsPersistentModel* model) override { level = model ? model->level : 1; }

    Journal& journal;
    std::string sceneName;
    bool inGameplay = false;
    int level = 1;
};

// Only the PlayMusic without arguments and StopMusic are journaled; playing or queueing a given
// Song leaves no entry.
struct FakeMusic : Object, Core::IMusicService {
    explicit FakeMusic(Journal& journal) : journal(journal) {}

    bool IsMuted() const override { return false; }
    void SetMuted(bool) override {}
    float Volume() const override { return 1; }
    void SetVolume(float) override {}
    void PlayMusic() override { journal.push_back("music.PlayMusic"); }
    void PlayMusic(const Song&, bool) override {}
    void PlayMusicOneShot(const Song&, bool) override {}
    void EnqueueNextSong(const Song&) override {}
    void PauseMusic() override {}
    void ResumeMusic() override {}
    void StopMusic() override { journal.push_back("music.StopMusic"); }

    Journal& journal;
};

/// Keeps the design events as "name category category".
struct FakeAnalytics : Object, Core::IAnalyticsProvider {
    // Uses a list of its own, events, instead of the shared journal, so its lines carry no order
    // relative to other systems.
    void Initialize(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    bool SendEvent(const Core::IEvent& sent) override {
        // The pointer cast yields null for other kinds of event, which are accepted but not kept.
        if (const auto* design = dynamic_cast<const Core::DesignEvent*>(&sent)) {
            // A name "level" with categories "start" and "3" becomes "level start 3"; without
            // categories the line is just the name.
            std::string line = design->name;
            for (const std::string& category : design->categories)
                line += " " + category;
            events.push_back(line);
        }
        // Reports success for every event, including those that were not kept.
        return true;
    }
    bool SendEventToAppsflyer(const Core::IEvent&) override { return true; }

    std::vector<std::string> events;
};

/// Queues the events that its provider fills.
struct FakeBiSystem : Object, Core::IBiGameEventSystem {
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    bool SystemActive() const override { return true; }
    // Hands out the raw pointer of the reference last given to SetDataProvider.
    Core::IBiGameEventModelProvider* DataProvider() const override { return provider.Get(); }
    void SetDataProvider(Ref<Core::IBiGameEventModelProvider> given) override { provider = std::move(given); }
    void EnqueueEvent(Core::BiGameEventModel event) override { queued.push_back(std::move(event)); }
    // Session events are dropped and do not appear in queued.
    void EnqueueSessionEvent(Core::BiGameEventModel) override {}
    void EnableAutoSend() override {}
    void DisableAutoSend() override {}
    // Only counts the request; queued keeps its events, so a test can still inspect them
    // afterwards.
    void ForceSendEvents() override { ++sends; }
    void SaveData() override {}
    void PrintAllData() const override {}
    std::string SerializedEvents() const override { return {}; }
    bool SendingEvents() const override { return false; }
    void SetSendingFlag(bool) override {}
    void MarkEventsAsSending() override {}
    void CleanEvents() override {}

    Ref<Core::IBiGameEventModelProvider> provider;
    std::vector<Core::BiGameEventModel> queued;
    int sends = 0;
};

// Journals the clearing alone. Added amounts are dropped, so Cache reads 0 throughout.
struct FakeMoneyCache : Object, IMoneyCacheSystem {
    explicit FakeMoneyCache(Journal& journal) : journal(journal) {}

    int Cache() const override { return 0; }
    void AddToCache(int) override {}
    void ClearCache() override { journal.push_back("moneyCache.ClearCache"); }

    Journal& journal;
};

// Journals its lifecycle calls and holds no effects.
struct FakeEffects : Object, IEffectsSystem {
    explicit FakeEffects(Journal& journal) : journal(journal) {}

    void Initialize() override { journal.push_back("effects.Initialize"); }
    void Tick(float) override { journal.push_back("effects.Tick"); }
    void Dispose() override { journal.push_back("effects.Dispose"); }
    // Gives null instead of a controller, so a caller that uses the result must cope with that.
    std::shared_ptr<IEffectController> Create(EffectParams) override { return nullptr; }
    void RemoveEffect(int, const std::shared_ptr<IEffectController>&) override {}
    bool HasEffectOfType(int, eEffectType) const override { return false; }
    // The reference needs an object that outlives the call, hence the empty member none in place
    // of a temporary.
    const std::vector<std::shared_ptr<IEffectController>>& GetEntityEffects(int) const override { return none; }

    Journal& journal;
    std::vector<std::shared_ptr<IEffectController>> none;
};

// Without a set action GoogleMock returns default values: IsDead is false and Vision is null.
// Nothing here writes to the journal, so order across calls needs GoogleMock's own sequences.
struct MockBrain : ICharacterBrain {
    MOCK_METHOD(bool, IsDead, (), (const, override));
    MOCK_METHOD(CharacterVision*, Vision, (), (const, override));
    MOCK_METHOD(bool, CanBePushedByProjectiles, (), (const, override));
    MOCK_METHOD(void, Initialize, (ICharacterController&), (override));
    MOCK_METHOD(void, Dispose, (), (override));
    MOCK_METHOD(void, Tick, (float), (override));
    MOCK_METHOD(void, OnWalkCancelled, (), (override));
    MOCK_METHOD(void, OnWalkCompleted, (), (override));
    MOCK_METHOD(void, OnDamageReceived, (), (override));
    MOCK_METHOD(void, OnDie, (), (override));
    MOCK_METHOD(void, SendEvent, (const std::string&), (override));
};

// Keeps no speed or position: a value given to a setter does not come back from its getter unless
// the test arranges it.
struct MockNavigator : ICharacterNavigator {
    MOCK_METHOD(float, MinSpeed, (), (const, override));
    MOCK_METHOD(void, SetMinSpeed, (float), (override));
    MOCK_METHOD(float, MaxSpeed, (), (const, override));
    MOCK_METHOD(void, SetMaxSpeed, (float), (override));
    MOCK_METHOD(float, CurrentSpeed, (), (const, override));
    MOCK_METHOD(float, SpeedMultiplier, (), (const, override));
    MOCK_METHOD(bool, IsMoving, (), (const, override));
    MOCK_METHOD(bool, IsRunning, (), (const, override));
    MOCK_METHOD(void, SetIsRunning, (bool), (override));
    MOCK_METHOD(Vec3, Forward, (), (const, override));
    MOCK_METHOD(Engine::Rigidbody*, Rigidbody, (), (const, override));
    MOCK_METHOD(void, Initialize, (ICharacterNavigatorEventsEmitter*), (override));
    MOCK_METHOD(void, Dispose, (), (override));
    MOCK_METHOD(void, RandomizeSpeed, (), (override));
    MOCK_METHOD(void, PlaceAt, (Vec3, Quat), (override));
    MOCK_METHOD(void, MoveTo, (Vec3), (override));
    // Overloaded with the MoveTo above, so an expectation must spell out its arguments: one
    // matcher for the position alone, two for position and rotation.
    MOCK_METHOD(void, MoveTo, (Vec3, Quat), (override));
    MOCK_METHOD(void, FollowTarget, (Engine::SceneObject*), (override));
    MOCK_METHOD(void, Rotate, (Quat), (override));
    MOCK_METHOD(void, CancelMove, (), (override));
    // The form without arguments is a separate mock from SetMaxSpeed(float); an expectation on one
    // does not match calls to the other.
    MOCK_METHOD(void, SetMaxSpeed, (), (override));
    MOCK_METHOD(void, SetSpeedMultiplier, (float), (override));
    MOCK_METHOD(void, ResetSpeedMultiplier, (), (override));
    MOCK_METHOD(void, Tick, (float), (override));
    MOCK_METHOD(void, FixedTick, (float), (override));
};

// The virtual base lets a class that combines this mock with another virtual path to the interface
// share one base object.
struct MockCharacter : virtual IDrovaneCharacterController {
    MOCK_METHOD(int, Id, (), (const, override));
    MOCK_METHOD(bool, IsInteractable, (), (const, override));
    MOCK_METHOD(ICharacterNavigator*, Navigator, (), (const, override));
    MOCK_METHOD(ICharacterDepositAdapter*, Deposit, (), (const, override));
    MOCK_METHOD(ICharacterAnimations*, Animations, (), (const, override));
    // Null by default, like the other pointer getters here, so a test that needs a part must have
    // the getter return it, for example a MockBrain.
    MOCK_METHOD(ICharacterBrain*, Brain, (), (const, override));
    MOCK_METHOD(void, Initialize, (int, std::shared_ptr<CharacterControllerConfig>), (override));
    MOCK_METHOD(void, Dispose, (), (override));
    MOCK_METHOD(std::string, GetTag, (), (const, override));
    MOCK_METHOD(void, SetTag, (const std::string&), (override));
    MOCK_METHOD(void, Tick, (float), (override));
    MOCK_METHOD(void, FixedTick, (float), (override));
    // The completion callback runs only if the test's action invokes it.
    MOCK_METHOD(void, WalkTo, (Vec3, Quat, std::function<void(bool)>), (override));
    MOCK_METHOD(void, CancelWalk, (), (override));
    MOCK_METHOD(Vec3, GetPosition, (ICharacterPositions), (const, override));
    // GoogleMock has no built-in default for a reference, so a call without an action or a
    // registered default fails instead of returning.
    MOCK_METHOD(Engine::Transform&, GetTransform, (ICharacterPositions), (const, override));
    MOCK_METHOD(const IDrovaneCharacterStaticModel*, StaticModel, (), (const, override));
    MOCK_METHOD(ICharacterWeapons*, Weapons, (), (const, override));
    MOCK_METHOD(ICharacterLoot*, Loot, (), (const, override));
    MOCK_METHOD(ICharacterAttributes*, Attributes, (), (const, override));
    MOCK_METHOD(CharacterBars*, Bars, (), (const, override));
    MOCK_METHOD(Engine::SceneObject*, SceneObject, (), (const, override));
    MOCK_METHOD(void, SetCharactersInteraction, (bool), (override));
};

// Creates no characters; the one it can know is the player that a test assigns.
struct FakeCharacters : Object, ICharactersSystem {
    explicit FakeCharacters(Journal& journal) : journal(journal) {}

    // Empty even when player is set, as are the lookups by type and by filter.
    std::vector<std::shared_ptr<ICharacterController>> Characters() const override { return {}; }
    void Initialize() override { journal.push_back("characters.Initialize"); }
    void Dispose() override { journal.push_back("characters.Dispose"); }
    void Tick(float) override { journal.push_back("characters.Tick"); }
    void FixedTick(float) override { journal.push_back("characters.FixedTick"); }
    // Returns null and leaves no entry, so a spawn request cannot be seen in the journal.
    std::shared_ptr<ICharacterController> Create(const std::string&) override { return nullptr; }
    void Despawn(int) override {}
    void DespawnAll() override {}
    std::shared_ptr<ICharacterController> GetPlayerCharacter() const override { return player; }
    std::vector<std::shared_ptr<ICharacterController>> GetCharactersByType(const std::string&) const override {
        return {};
    }
    // Does not look at player, so even the player's own id gives null; GetPlayerCharacter is the
    // one way to reach it.
    std::shared_ptr<ICharacterController> Find(int) const override { return nullptr; }
    std::vector<std::shared_ptr<ICharacterController>> Find(const Filter&) const override { return {}; }

    Journal& journal;
    std::shared_ptr<ICharacterController> player;
};

} // namespace Velkaro::Drovane::Fakes
