/*
 * Owns the list of visitors, ticks them and looks them up, and offers the player's actions on top
 * of that. The use cases turn an id into a controller through the system and then call it.
 * Initialize must run before there is anything to find; after Dispose the list is empty and
 * lookups return null.
 */
#include "city/progression/vips/vips_system.h"

#include "city/progression/vips/vips_services.h"
#include "city/simulation/resources/resource.h"
#include "engine/reflect/type.h"
#include "modules/resources/resources_system.h"

namespace Velkaro::Kelm {
namespace {

class VipsSystem final : public IVipsSystem {
public:
    static void Describe(Type<VipsSystem>& type) {
        type.Inject<&VipsSystem::_factory>();
        type.Inject<&VipsSystem::_tutorialsService>();
    }

    void Initialize() override {
        _controllers = _factory->CreateVips();
        for (const auto& vip : _controllers)
            vip->Initialize();
    }

    void Dispose() override {
        for (const auto& vip : _controllers)
            vip->Dispose();
        // The list shares ownership of the controllers, so raw pointers obtained from GetVip or
        // GetVips should not be kept beyond this point.
        _controllers.clear();
    }

    void Tick(float deltaTime) override {
        // Time spent in a tutorial is dropped, not made up for later: a visitor with 12 seconds
        // left to wait still has 12 afterwards.
        if (_tutorialsService->IsAnyTutorialRunning())
            return;
        for (const auto& vip : _controllers)
            vip->Tick(deltaTime);
    }

    IVipController* GetVip(std::string_view vipId) const override {
        // Compares ids in list order, so the first match wins.
        const auto found = std::ranges::find(_controllers, vipId, &IVipController::Id);
        return found == _controllers.end() ? nullptr : found->get();
    }

    std::vector<IVipController*> GetVips(const Filter& filter) const override {
        std::vector<IVipController*> vips;
        for (const auto& vip : _controllers)
            if (filter(*vip))
                vips.push_back(vip.get());
        return vips;
    }

private:
    Injected<IVipsFactory> _factory;
    Injected<IVipsTutorialsService> _tutorialsService;
    std::vector<std::shared_ptr<IVipController>> _controllers;
};

} // namespace

void VipsUseCases::Describe(Type<VipsUseCases>& type) {
    type.Inject<&VipsUseCases::_vipsSystem>();
    type.Inject<&VipsUseCases::_resourcesSystem>();
}

void VipsUseCases::Claim(std::string_view vipId) {
    if (IVipController* vip = _vipsSystem->GetVip(vipId))
        vip->Claim();
}

void VipsUseCases::Dismiss(std::string_view vipId) {
    if (IVipController* vip = _vipsSystem->GetVip(vipId))
        vip->Dismiss();
}

void VipsUseCases::ClaimWithGems(std::string_view vipId, double price) {
    IVipController* vip = _vipsSystem->GetVip(vipId);
    // Checked before any spending, so an unknown id costs no gems.
    if (!vip)
        return;
    // The claim waits for the result of the payment. If that is false, nothing is called on the
    // visitor, and its state and timers stay as they were.
    const auto claimIfPaid = [vip](bool isPaid) {
        if (isPaid)
            vip->Claim();
    };
    _resourcesSystem->Find(eResource::GEMS)->Spend(price, {vip, claimIfPaid});
}

void VipsModuleInstaller::InstallBindings(Container& container) {
    container.Bind<VipsSystem>().As<IVipsSystem>();
    VipsServicesInstaller().InstallBindings(container);
    container.Bind<VipsUseCases>();
}

} // namespace Velkaro::Kelm
