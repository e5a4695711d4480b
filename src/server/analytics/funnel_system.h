#pragma once

#include "engine/scene/installer.h"

namespace Velkaro::Core {

class UserModel;

struct FunnelSettings {
    static void Describe(Type<FunnelSettings>& type);

    /// By the number that the server gives a player.
    std::vector<std::string> funnelNames;
};

/// Names the acquisition or test group that the server has put the player in.
class IFunnelSystem {
public:
    virtual ~IFunnelSystem() = default;

    virtual bool HasFunnel() const = 0;
    /// Empty without one.
    virtual std::string FunnelId() const = 0;
};

class FunnelSystem : public IFunnelSystem {
public:
    static void Describe(Type<FunnelSystem>& type);

    bool HasFunnel() const override;
    std::string FunnelId() const override;

private:
    Injected<FunnelSettings> _settings;
    Injected<UserModel> _userModel;
};

class FunnelSystemInstaller : public Installer {
public:
    static void Describe(Type<FunnelSystemInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    FunnelSettings _settings;
};

} // namespace Velkaro::Core
