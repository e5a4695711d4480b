#pragma once

#include "city/progression/vips/vip_controller.h"
#include "engine/scene/installer.h"
#include "modules/fwd.h"

#include <functional>
#include <memory>

namespace Velkaro::Kelm {

/// The city's visitors. Nothing of them is saved, and their timers stand still during a tutorial.
class IVipsSystem {
public:
    using Filter = std::function<bool(const IVipController&)>;

    virtual ~IVipsSystem() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;

    /// The first of that class, or null.
    template <class T>
    T* GetVip() const {
        const auto vips = GetVips([](const IVipController& vip) { return dynamic_cast<const T*>(&vip) != nullptr; });
        return vips.empty() ? nullptr : static_cast<T*>(vips.front());
    }
    /// Null for an unknown id.
    virtual IVipController* GetVip(std::string_view vipId) const = 0;
    virtual std::vector<IVipController*> GetVips(const Filter& filter) const = 0;
};

/// What the player can do with a visitor. An unknown id does nothing.
class VipsUseCases : public Object {
public:
    static void Describe(Type<VipsUseCases>& type);

    void Claim(std::string_view vipId);
    void Dismiss(std::string_view vipId);
    /// Claims once the gems are paid. After a refusal the visitor stays.
    void ClaimWithGems(std::string_view vipId, double price);

private:
    Injected<IVipsSystem> _vipsSystem;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
};

/// Binds `IVipsSystem`, `VipsUseCases` and the services behind them.
class VipsModuleInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Kelm
