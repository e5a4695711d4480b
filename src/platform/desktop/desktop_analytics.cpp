/*
 * Stands in for the analytics, crash-report, attribution and sign-in services by writing their
 * calls to journals, one journal for each class. Calls that owe an answer give it through
 * OnLaterFrame, so the caller's own call has returned before its callback runs. Attribution and
 * sign-in build their identifiers on the injected device's, which ties both to the same
 * installation. BindDesktopAnalytics puts the classes behind their interfaces.
 */
#include "platform/desktop/desktop_analytics.h"

#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "platform/analytics_services.h"
#include "platform/crash_reporter.h"
#include "platform/desktop/journal.h"
#include "platform/device_info.h"
#include "platform/sign_in.h"

namespace Velkaro::Platform {

namespace {

// Picks the word at the enum's numeric value, so the list must follow the enum's declared order
// from 0 without gaps, and must grow with it: Word(flow, {"source", "sink"}) gives "sink" for
// value 1. The result points to a string literal, so it outlives the list.
template <class Enum>
const char* Word(Enum value, std::initializer_list<const char*> words) {
    return words.begin()[static_cast<int>(value)];
}

class DesktopGameAnalytics : public IGameAnalyticsService {
public:
    void Initialize() override { _journal.Write("initialize"); }
    // Hands out the list itself, so the caller fills it in place. SendResource does not compare
    // its currency with it.
    std::vector<std::string>& ResourceCurrencies() override { return _currencies; }

    void SendDesign(const std::string& name, std::optional<float> value) override {
        // The value may be absent; ToJson takes the optional as it is, so an event without a value
        // still gets its line.
        _journal.Write("design", {{"name", name}, {"value", ToJson(value)}});
    }
    void SendPurchase(const Purchase& purchase) override {
        _journal.Write("purchase", {{"name", purchase.itemId},
                                    {"type", purchase.itemType},
                                    {"cents", purchase.cents},
                                    {"currency", purchase.currency},
                                    {"cart", purchase.cartType}});
    }
    void SendResource(Flow flow, const std::string& currency, float amount, const std::string& itemType,
                      const std::string& itemId) override {
        _journal.Write(Word(flow, {"source", "sink"}),
                       {{"name", currency}, {"amount", amount}, {"type", itemType}, {"item", itemId}});
    }
    void SendError(Severity severity, const std::string& message) override {
        // "debug" stands last here, after "critical", because the words go by the enum's numbers
        // and not by how grave they are.
        _journal.Write("error", {{"name", Word(severity, {"info", "warning", "error", "critical", "debug"})},
                                 {"message", message}});
    }
    void SendAd(AdAction action, AdType type, const std::string& network, const std::string& placement) override {
        _journal.Write("ad", {{"name", Word(action, {"show", "reward received"})},
                              {"type", Word(type, {"undefined", "rewarded video", "interstitial"})},
                              {"network", network},
                              {"placement", placement}});
    }

private:
    Journal _journal{"game"};
    std::vector<std::string> _currencies;
};

// Plays two services at once, so analytics and crash data end up in one journal. The entry names
// keep them apart: SetAnalyticsUserId writes "user" and SetUserId writes "crash user".
class DesktopMobileAnalytics : public IMobileAnalyticsService, public ICrashReporter {
public:
    void SetCollectionEnabled(bool enabled) override { _journal.Write("collection", {{"enabled", enabled}}); }
    void SetAnalyticsUserId(const std::string& userId) override { _journal.Write("user", {{"id", userId}}); }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        _journal.Write("user property", {{"name", name}, {"value", value}});
    }
    void SetConsent(ConsentType type, bool granted) override {
        _journal.Write("consent",
                       {{"name", Word(type, {"analytics storage", "ad storage", "ad user data", "ad personalisation"})},
                        {"granted", granted}});
    }
    void SetCrashKey(const std::string& key, const std::string& value) override {
        _journal.Write("crash key", {{"name", key}, {"value", value}});
    }
    void SetUserId(const std::string& userId) override { _journal.Write("crash user", {{"id", userId}}); }
    void LogEvent(const std::string& name, const Json& parameters) override {
        _journal.Write("event", {{"name", name}, {"parameters", parameters}});
    }

private:
    Journal _journal{"mobile"};
};

class DesktopSocialEvents : public Object, public ISocialEventsService {
public:
    // Stays false until the later frame that Initialize asks for. The logging methods do not wait
    // for it.
    bool IsInitialized() const override { return _initialized; }
    void Initialize(Action<> onInitialized) override {
        OnLaterFrame(*this, {this, [this, onInitialized] {
                                 // Set before the callback, so that code run by it already sees
                                 // the service as initialized.
                                 _initialized = true;
                                 onInitialized();
                             }});
    }
    void ActivateApp() override { _journal.Write("activate"); }
    void LogPurchase(float amount, const std::string& currency, const Json& parameters) override {
        _journal.Write("purchase", {{"name", currency}, {"value", amount}, {"parameters", parameters}});
    }
    void LogAppEvent(const std::string& name, std::optional<float> value, const Json& parameters) override {
        _journal.Write("event", {{"name", name}, {"value", ToJson(value)}, {"parameters", parameters}});
    }

private:
    Journal _journal{"social"};
    bool _initialized = false;
};

class DesktopAttribution : public Object, public IAttributionService {
public:
    // DeviceId reads _device, so the object has to be injected before that call.
    static void Describe(Type<DesktopAttribution>& type) { type.Inject<&DesktopAttribution::_device>(); }

    // A fixed answer: callers that branch on the store take their Android path on the desktop too.
    Store GetStore() const override { return Store::Android; }
    bool IsDebugBuild() const override { return false; }

    // Reports success with a fixed "organic" status, as for a player whom no campaign brought. The
    // listener may be null, and then only the journal line remains. The first argument is left out
    // of the journal.
    void Initialize(const std::string&, const std::string& appId, Ref<IConversionDataListener> listener) override {
        _journal.Write("initialize", {{"app", appId}});
        OnLaterFrame(*this, {this, [listener] {
                                 if (listener)
                                     listener->onConversionDataSuccess(R"({"status":"organic"})");
                             }});
    }
    void EnableConsentDataCollection() override { _journal.Write("collect consent data"); }
    void EnableDebug() override { _journal.Write("debug"); }
    void Start() override { _journal.Write("start"); }

    // With the device identifier "ab12" this gives "attribution-ab12", while DesktopSignIn gives
    // "player-ab12". The prefixes keep the two from being mistaken for each other.
    std::string DeviceId() const override { return "attribution-" + _device->DeviceUniqueIdentifier(); }
    void SetCustomerUserId(const std::string& userId) override { _journal.Write("user", {{"id", userId}}); }
    void SetCurrencyCode(const std::string& code) override { _journal.Write("currency", {{"code", code}}); }
    // Replaces the earlier data as a whole instead of merging. Nothing is written until SendEvent
    // adds it to an event under "player"; LogAdRevenue leaves it out.
    void SetAdditionalData(const Values& data) override { _additionalData = data; }
    void SendEvent(const std::string& name, const Values& parameters) override {
        _journal.Write("event",
                       {{"name", name}, {"parameters", ToJson(parameters)}, {"player", ToJson(_additionalData)}});
    }
    void LogAdRevenue(const AdRevenue& revenue, const Values& parameters) override {
        _journal.Write("ad revenue", {{"name", revenue.monetizationNetwork},
                                      {"mediation", static_cast<int>(revenue.mediationNetwork)},
                                      {"currency", revenue.currency},
                                      {"value", revenue.amount},
                                      {"parameters", ToJson(parameters)}});
    }
    void Log(const std::string& tag, const std::string& text) override {
        _journal.Write("log", {{"tag", tag}, {"text", text}});
    }

private:
    Injected<IDeviceInfo> _device;
    Journal _journal{"attribution"};
    Values _additionalData;
};

/// Signs in whoever owns this installation.
class DesktopSignIn : public Object, public ISignInService {
public:
    static void Describe(Type<DesktopSignIn>& type) { type.Inject<&DesktopSignIn::_device>(); }

    // Succeeds each time, with an empty message. _signedIn is set first, so onDone can already ask
    // IsSignedIn. The flag is not stored, so a new run starts signed out.
    void SignIn(Action<bool, const std::string&> onDone) override {
        OnLaterFrame(*this, {this, [this, onDone] {
                                 _signedIn = true;
                                 _journal.Write("sign in");
                                 onDone(true, {});
                             }});
    }
    bool IsSignedIn() const override { return _signedIn; }
    // Does not depend on SignIn: the identifier is the same before and after it.
    std::string PlayerId() const override { return "player-" + _device->DeviceUniqueIdentifier(); }

private:
    Injected<IDeviceInfo> _device;
    Journal _journal{"games"};
    bool _signedIn = false;
};

} // namespace

void BindDesktopAnalytics(Container& container) {
    container.Bind<DesktopGameAnalytics>().As<IGameAnalyticsService>();
    // One binding under two interfaces, as the class implements both.
    container.Bind<DesktopMobileAnalytics>().As<IMobileAnalyticsService, ICrashReporter>();
    container.Bind<DesktopSocialEvents>().As<ISocialEventsService>();
    container.Bind<DesktopAttribution>().As<IAttributionService>();
    container.Bind<DesktopSignIn>().As<ISignInService>();
}

} // namespace Velkaro::Platform
