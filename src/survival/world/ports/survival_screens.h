#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "survival/economy/resources/resource_type.h"

#include <functional>
#include <string>

namespace Velkaro::Engine {
class SceneObject;
class Sequence;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

/// The menus that the game itself opens and closes; the rest open from other menus.
VELKARO_ENUM(eSurvivalMenu, LevelLoading, LevelCompleted, LevelFailed, SecondOportunity, WinStreakRewards,
             WaitForServerPopup, Gameplay);

/// What the world, the characters and the economy ask of the screens, which implement it: only the screens include
/// the screens. Transitions run on unscaled time and answer their tween sequence, which a routine can await.
class ISurvivalScreens {
public:
    virtual ~ISurvivalScreens() = default;

    /// The game's root drives the menu stack: it initialises it, ticks it first of all and disposes it.
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;

    /// Pushed on the menu stack; nothing when it is on the stack already.
    virtual Engine::Sequence ShowMenu(eSurvivalMenu menu) = 0;
    /// Pops the top-most menu.
    virtual Engine::Sequence HideMenu(eSurvivalMenu menu) = 0;
    /// Without touching the stack, as the loading screen is shown.
    virtual Engine::Sequence ShowMenuOutsideStack(eSurvivalMenu menu) = 0;
    virtual Engine::Sequence HideMenuOutsideStack(eSurvivalMenu menu) = 0;
    virtual bool IsMenuVisible(eSurvivalMenu menu) const = 0;
    /// With the header, and with the focus at once; answers the main menu's own show.
    virtual Engine::Sequence ShowMainMenu() = 0;
    virtual void HideMainMenu() = 0;

    /// Whether the continue offer speaks of the time that ran out or of the player's death.
    virtual void SetSecondOportunityRanOutOfTime(bool hasRanOutOfTime) = 0;
    /// Plays the reveal of the streak's current rewards.
    virtual Engine::Routine ShowWinStreakRewards() = 0;

    virtual void EnableJoystick() = 0;
    virtual void DisableJoystick() = 0;
    /// Whether the stick has been pressed at least once since it was made.
    virtual bool HasMovedJoystick() const = 0;
    virtual void ShowMovementTutorialHelper() = 0;
    virtual void HideMovementTutorialHelper() = 0;
    /// An arrow at the screen's edge from the player towards the target, until hidden.
    virtual void ShowArrowIndicator(Engine::SceneObject& player, Engine::SceneObject& target) = 0;
    virtual void HideArrowIndicator() = 0;

    virtual void RefreshHeader() = 0;
    virtual bool IsHeaderVisible() const = 0;
    virtual void RefreshMainMenu() = 0;
    /// The heads-up menu with its player, inventory, markers and resource widgets, when it is visible.
    virtual void RefreshGameplayMenu() = 0;
    /// Health, level and experience.
    virtual void RefreshPlayerWidget() = 0;
    /// The goal lines of the current group.
    virtual void RefreshGoals() = 0;
    virtual void RefreshGoal(const std::string& goalUniqueId) = 0;
    /// Where goal experience flies from, in the world.
    virtual Vec3 GoalsXPTargetPosition() const = 0;
};

/// Sends an amount of money or experience flying to its counter on the heads-up display, crediting it on the way.
/// `onCredited` hears whether the credit was made, before anything flies; when it is refused nothing flies and
/// neither of the other callbacks runs.
class IFlyingRewards {
public:
    using CreditListener = std::function<void(bool credited)>;

    virtual ~IFlyingRewards() = default;

    virtual void SendRewardFlyingFromUI(eResource resource, double amount, float x, float y,
                                        std::function<void()> onFragment, std::function<void()> onComplete,
                                        CreditListener onCredited = nullptr) = 0;
    virtual void SendRewardFlyingFromWorld(eResource resource, double amount, Vec3 position,
                                           std::function<void()> onFragment, std::function<void()> onComplete,
                                           CreditListener onCredited = nullptr) = 0;
};

} // namespace Velkaro::Drovane
