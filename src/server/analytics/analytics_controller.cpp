/*
 * Spreads analytics calls over several outside services and binds the objects that do so. The
 * installer binds the providers, their settings and AnalyticsController, which stands behind both
 * of its interfaces. The controller keeps no state beyond its injected parts: each call is passed
 * to the providers concerned, and SendEvent also chooses them by the type of the event.
 * TestAnalyticsController sends fixed examples through the same provider interface.
 */
#include "server/analytics/analytics_controller.h"

#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "model/game_static_model.h"
#include "server/analytics/analytics_settings.h"
#include "server/analytics/attribution_collectors.h"
#include "server/analytics/attribution_provider.h"

namespace Velkaro::Core {

void AnalyticsController::Describe(Type<AnalyticsController>& type) {
    type.Inject<&AnalyticsController::_gameAnalytics>();
    type.Inject<&AnalyticsController::_facebookAnalytics>();
    type.Inject<&AnalyticsController::_appsFlyerAnalytics>();
    type.Inject<&AnalyticsController::_firebaseAnalytics>();
    type.Inject<&AnalyticsController::_editorAnalytics>();
    type.Inject<&AnalyticsController::_analyticsSettings>();
    type.Inject<&AnalyticsController::_gameStaticModel>();
}

void AnalyticsController::Initialize(const std::string& country, const std::string& continent) {
    _gameAnalytics->Initialize(country, continent);
    _facebookAnalytics->Initialize(country, continent);
    _firebaseAnalytics->Initialize(country, continent);
    _editorAnalytics->Initialize(country, continent);
    // An empty local user id makes this start send INIT. It goes straight to the attribution
    // provider, so the enabled check in SendEvent does not apply to it.
    if (_gameStaticModel->LocalUserId().empty())
        _appsFlyerAnalytics->SendEvent(DesignEvent("INIT"));
}

void AnalyticsController::SetUserId(const std::string& userId) {
    _appsFlyerAnalytics->SetUserId(userId);
    _firebaseAnalytics->SetUserId(userId);
}

void AnalyticsController::SetCurrencyCode(const std::string& currencyCode) {
    _appsFlyerAnalytics->SetCurrencyCode(currencyCode);
}

void AnalyticsController::Resume() {
    _facebookAnalytics->Resume();
}

bool AnalyticsController::SendEvent(const IEvent& event) {
    // With analytics switched off nothing is sent, but the caller is told true, so a false result
    // is kept for a provider that did not take the event.
    if (!_analyticsSettings->AreAnalyticsEnabled())
        return true;
    _gameAnalytics->SendEvent(event);
    // The result starts with Firebase's answer, which is false until that provider has been
    // initialized. What the game analytics and attribution providers return is not looked at.
    bool sent = _firebaseAnalytics->SendEvent(event);

    const auto* design = dynamic_cast<const DesignEvent*>(&event);
    // The &= evaluates its right side even when sent is already false, so Facebook gets the event
    // whatever Firebase answered. A short-circuiting && would skip it.
    if (!design)
        sent &= _facebookAnalytics->SendEvent(event);
    // Attribution hears all events that are not design events, and of the design events just
    // AWAKE.
    if (!design || design->name == "AWAKE")
        _appsFlyerAnalytics->SendEvent(event);
    return sent;
}

// Goes past both the enabled check and the choice by type in SendEvent, so a design event of any
// name reaches attribution this way. The result is true whatever the provider does.
bool AnalyticsController::SendEventToAppsflyer(const IEvent& event) {
    _appsFlyerAnalytics->SendEvent(event);
    return true;
}

std::string AnalyticsController::GetAppsFlyerId() const {
    return _appsFlyerAnalytics->GetAppsFlyerId();
}

void SettingsHack::Describe(Type<SettingsHack>& type) {
    type.Field<&SettingsHack::analyticsSettings>("analyticsSettings");
}

void DIAnalyticsControllerInstaller::Describe(Type<DIAnalyticsControllerInstaller>& type) {
    type.Field<&DIAnalyticsControllerInstaller::_analyticsSettings>("analyticsSettings");
    type.Field<&DIAnalyticsControllerInstaller::_appsFlyerSettings>("appsFlyerSettings");
    type.Field<&DIAnalyticsControllerInstaller::_callbackReceiver>("callbackReceiver");
}

void DIAnalyticsControllerInstaller::InstallBindings(Container& container) {
    container.Bind<GameAnalyticsProvider>();
    container.Bind<FacebookAnalyticsProvider>();
    container.Bind<AppsFlyerAnalyticsProvider>();
    container.BindInstance(_appsFlyerSettings);
    container.BindInstance(_callbackReceiver);
    container.Bind<AppsFlyerStatisticsCollector>().As<IAppsFlyerStatisticsCollector>();
    container.Bind<AppsFlyerPlayerTagCollector>().As<IAppsFlyerPlayerTagCollector>();
    container.Bind<KelmAppsFlyerProgressCollector>().As<IAppsFlyerProgressCollector>();
    container.Bind<FirebaseAnalyticsProvider>();
    container.Bind<EditorAnalyticsProvider>();
    container.Bind<AnalyticsController>().As<IAnalyticsProvider, IAnalyticsAppsFlyerInfo>();

    // The scene is searched only in a development build. Without a component, or with one whose
    // settings are unset, the installer's own settings are bound.
    const auto* hack = Runtime::Current().IsDevelopment() ? Scenes::FindComponent<SettingsHack>() : nullptr;
    container.BindInstance(hack && hack->analyticsSettings ? hack->analyticsSettings : _analyticsSettings);
}

void TestAnalyticsController::Describe(Type<TestAnalyticsController>& type) {
    type.Inject<&TestAnalyticsController::_analyticsController>();
    type.Operation<&TestAnalyticsController::SendErrorEvent>("SendErrorEvent");
    type.Operation<&TestAnalyticsController::SendResourceEvent>("SendResourceEvent");
    type.Operation<&TestAnalyticsController::SendBusinessEvent>("SendBusinessEvent");
    type.Operation<&TestAnalyticsController::SendDesignEvent>("SendDesignEvent");
}

// Initialization has to come before the buttons are used, because the Firebase provider refuses
// events until then. The place is fixed, so the consent check gets the same input on each run.
void TestAnalyticsController::OnFirstFrame() {
    _analyticsController->Initialize("ES", "EU");
}

void TestAnalyticsController::SendErrorEvent() {
    _analyticsController->SendEvent(ErrorEvent("INF_EVENT", ErrorEvent::ESeverity::Info, "This is an error example"));
}

void TestAnalyticsController::SendResourceEvent() {
    _analyticsController->SendEvent(
        ResourceEvent(ResourceEvent::EType::Substraction, "Weapons", "Sword of Fire", 100, "gold"));
}

void TestAnalyticsController::SendBusinessEvent() {
    _analyticsController->SendEvent(
        BusinessEvent("GEMS", "GEMS_PACK_100", 100, "100", "gems", "RECEPIT_WHATEVER", "", ""));
}

// Shows all parts of a design event. The game analytics provider turns it into
// CATEGORY_A:CATEGORY_B:DESIGN with the value 10 and leaves the parameters out; the editor
// provider's text includes them.
void TestAnalyticsController::SendDesignEvent() {
    _analyticsController->SendEvent(
        DesignEvent("DESIGN", {{"CATEGORY_A", "1"}, {"CATEGORY_B", "2"}}, {"CATEGORY_A", "CATEGORY_B"}, 10));
}

} // namespace Velkaro::Core
