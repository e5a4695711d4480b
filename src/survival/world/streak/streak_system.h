#pragma once

#include "engine/scene/installer.h"
#include "kernel/settings/project_wide_settings.h"
#include "survival/world/streak/streak_ports.h"

namespace Velkaro::Engine {
class Sprite;
}
namespace Velkaro::Prototype {
class IGlobalsSystem;
}

namespace Velkaro::Drovane {

class ILevelsSystem;

/// The reward tiers of the win streak, listed by rising threshold.
class StreakSettings final : public Core::ProjectWideSettings<StreakSettings> {
public:
    static void Describe(Type<StreakSettings>& type);

    /// A tier with no rewards, never in the list.
    static const StreakTierData Empty;

    void SetupFirstTime() override { data.emplace(); }
    /// The last tier in list order whose threshold the count reaches; -1 for none.
    int GetCurrentTier(int streakCount) const;
    /// That tier, or `Empty`.
    const StreakTierData& GetDataForStreakCount(int streakCount) const;
    /// The no-tier picture for any index without one.
    std::shared_ptr<Engine::Sprite> GetTierSprite(int tier) const;

    std::shared_ptr<Engine::Sprite> noTierSprite;
    std::vector<std::shared_ptr<Engine::Sprite>> tierSprites;
    std::optional<std::vector<StreakTierData>> data;
};

class StreakSystem final : public Object, public IStreakSystem {
public:
    static constexpr std::string_view WIN_STREAK_UNLOCK_LEVEL = "WIN_STREAK_UNLOCK_LEVEL";

    static void Describe(Type<StreakSystem>& type);

    int StreakCount() const override { return _streakCount; }
    bool IsUnlocked() const override;
    void Initialize() override { _streakCount = 0; }
    void Dispose() override {}
    void Reset() override { _streakCount = 0; }
    void Increase() override;
    int GetCurrentTier() const override;
    StreakTierData GetCurrentRewards() const override;
    StreakPersistentModel GeneratePersistentModel() const override { return {.streakCount = _streakCount}; }
    void LoadPersistentModel(const StreakPersistentModel* model) override;

private:
    std::shared_ptr<StreakSettings> Settings() const;

    int _streakCount = 0;
    Injected<ILevelsSystem> _levelsSystem;
    Injected<Prototype::IGlobalsSystem> _globals;
};

class StreakDomainInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class StreakUseCasesInstaller final : public Installer {
public:
    void InstallBindings(Container&) override {}
};

class StreakModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
