/*
 * Connects the visitors to the rest of the game: what creates them, what permits a visit, and what
 * shows it to the player. The classes are local to this file and can be reached only through the
 * interfaces bound at the end. The dependencies form a circle, as the system asks the factory for
 * controllers, the controllers ask the data provider, and the provider asks the system which
 * visitors are active.
 */
#include "city/progression/vips/vips_services.h"

#include "city/progression/vips/resource_vip_controller.h"
#include "city/progression/vips/vips_system.h"
#include "city/screens/hud/main_menu.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/vips/vip_widget.h"
#include "city/simulation/game/game_static_model.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "presentation/tutorials/tutorials_system.h"

namespace Velkaro::Kelm {
namespace {

/// Makes the visitor of the table's first row. The others are not used.
class VipsFactory final : public IVipsFactory {
public:
    static void Describe(Type<VipsFactory>& type) {
        type.Inject<&VipsFactory::_container>();
        type.Inject<&VipsFactory::_gameStaticModel>();
    }

    std::vector<std::shared_ptr<IVipController>> CreateVips() override {
        const auto rows = Core::RecordsOf(_gameStaticModel->vips);
        // An empty table is allowed and means a city without visitors; front() below needs at
        // least one row.
        if (rows.empty())
            return {};
        return {_container->Create<ResourceVipController>(rows.front())};
    }

private:
    Injected<Container> _container;
    Injected<GameStaticModel> _gameStaticModel;
};

class VipsDataProvider final : public IVipsDataProvider {
public:
    static void Describe(Type<VipsDataProvider>& type) {
        type.Inject<&VipsDataProvider::_vipsSystem>();
        type.Inject<&VipsDataProvider::_globalsSystem>();
    }

    bool CanBeNotified() const override { return true; }
    // Read from the globals on each call, so the remaining fraction is measured against the
    // current value, not the one at arrival.
    float MaxActiveTime() const override { return _globalsSystem->GetFloat("VIP_LIFE_TIME"); }
    // The id plays no part: any active visitor blocks all arrivals. A controller that asks from
    // its own tick is DELAYED or READY at that moment, so it does not block itself.
    bool ShouldActivateWithID(std::string_view) const override {
        return _vipsSystem->GetVips([](const IVipController& vip) { return vip.State() == eVipState::ACTIVE; }).empty();
    }

private:
    Injected<IVipsSystem> _vipsSystem;
    Injected<Prototype::IGlobalsSystem> _globalsSystem;
};

class VipsTutorialsService final : public IVipsTutorialsService {
public:
    static void Describe(Type<VipsTutorialsService>& type) { type.Inject<&VipsTutorialsService::_tutorialsSystem>(); }

    bool IsAnyTutorialRunning() const override { return _tutorialsSystem->IsAnyTutorialRunning(); }

private:
    Injected<Core::ITutorialsSystem> _tutorialsSystem;
};

/// Logs each event, and shows the visitor on the heads-up display.
class VipsEventsEmitter final : public IVipsEventsEmitter {
public:
    static void Describe(Type<VipsEventsEmitter>& type) { type.Inject<&VipsEventsEmitter::_uiSystem>(); }

    // Only logs. This event already fires while the visitors are being initialised, and it does
    // not touch the main menu.
    void OnVipDelayed(IVipController& vip) override { Report(vip, fmt::format("delayed for {} seconds", vip.Delay())); }
    void OnVipReady(IVipController& vip) override { Report(vip, "ready"); }
    void OnVipActivated(IVipController& vip) override {
        Report(vip, "activated");
        // The widget gets its model before it is shown, so it does not appear with the previous
        // visit's data.
        Widget().SetData(std::make_shared<VipWidgetModel>(vip));
        Widget().Show();
    }
    void OnVipDeactivated(IVipController& vip) override { SeeOff(vip, "deactivated"); }
    void OnVipDismissed(IVipController& vip) override { SeeOff(vip, "dismissed"); }
    void OnVipTimeout(IVipController& vip) override { SeeOff(vip, "timed out"); }

private:
    // Looked up on each use, so the main menu must exist by the time a visitor arrives or leaves.
    VipWidget& Widget() const { return _uiSystem->mainMenu->GetVipWidget(); }
    static void Report(const IVipController& vip, std::string_view what) {
        Log::Message("#VIPS# vip with id = {} {}", vip.Id(), what);
    }
    // Runs twice for a timeout or a dismissal, once for that event and once for the deactivation
    // that goes with it. A claim brings only the deactivation.
    void SeeOff(const IVipController& vip, std::string_view reason) const {
        Report(vip, reason);
        Widget().Hide();
    }

    Injected<UISystem> _uiSystem;
};

} // namespace

void VipsServicesInstaller::InstallBindings(Container& container) {
    container.Bind<VipsDataProvider>().As<IVipsDataProvider>();
    container.Bind<VipsTutorialsService>().As<IVipsTutorialsService>();
    container.Bind<VipsEventsEmitter>().As<IVipsEventsEmitter>();
    container.Bind<VipsFactory>().As<IVipsFactory>();
}

} // namespace Velkaro::Kelm
