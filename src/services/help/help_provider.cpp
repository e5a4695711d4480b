/*
 * Connects the game to the help desk SDK. Once its services are injected, `HelpshiftProvider`
 * loads the settings, installs the SDK, logs the player in and subscribes to push messages. Each
 * request for a screen repeats the install and log-in before it opens the screen with options
 * built from the settings. `HelpshiftSettings` turns its fields into two separate sets of JSON
 * options, one for installing and one for the screens.
 */
#include "services/help/help_provider.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/storage/preferences.h"
#include "engine/text/numbers.h"
#include "model/user_model.h"
#include "services/push/push_registration.h"

namespace Velkaro::Core {

void HelpshiftSettings::Describe(Type<HelpshiftSettings>& type) {
    type.Field<&HelpshiftSettings::apiKey>("apiKey");
    type.Field<&HelpshiftSettings::domainName>("domainName");
    type.Field<&HelpshiftSettings::appIdAndroid>("appIdAndroid");
    type.Field<&HelpshiftSettings::appIdIos>("appIdIos");
    type.Field<&HelpshiftSettings::enableInAppNotification>("enableInAppNotification");
    type.Field<&HelpshiftSettings::enableDefaultFallbackLanguage>("enableDefaultFallbackLanguage");
    type.Field<&HelpshiftSettings::disableEntryExitAnimations>("disableEntryExitAnimations");
    type.Field<&HelpshiftSettings::enableInboxPolling>("enableInboxPolling");
    type.Field<&HelpshiftSettings::enableLogging>("enableLogging");
    type.Field<&HelpshiftSettings::enableAutomaticThemeSwitching>("enableAutomaticThemeSwitching");
    type.Field<&HelpshiftSettings::disableErrorReporting>("disableErrorReporting");
    type.Field<&HelpshiftSettings::screenOrientation>("screenOrientation");
    type.Field<&HelpshiftSettings::supportedFileFormats>("supportedFileFormats");
    type.Field<&HelpshiftSettings::enableContactUs>("enableContactUs");
    type.Field<&HelpshiftSettings::gotoConversationAfterContactUs>("gotoConversationAfterContactUs");
    type.Field<&HelpshiftSettings::requireEmail>("requireEmail");
    type.Field<&HelpshiftSettings::hideNameAndEmail>("hideNameAndEmail");
    type.Field<&HelpshiftSettings::enableFullPrivacy>("enableFullPrivacy");
    type.Field<&HelpshiftSettings::showSearchOnNewConversation>("showSearchOnNewConversation");
    type.Field<&HelpshiftSettings::showConversationResolutionQuestion>("showConversationResolutionQuestion");
    type.Field<&HelpshiftSettings::enableTypingIndicator>("enableTypingIndicator");
    type.Field<&HelpshiftSettings::showConversationInfoScreen>("showConversationInfoScreen");
}

Json HelpshiftSettings::MapInstallConfig() const {
    // The switches go out as text, so `YesNo::yes` is sent as "yes" and renaming an enumerator
    // changes what the SDK receives. The orientation goes out as a number: counting up from -1,
    // the default portrait is 1.
    return Json::MakeObject({
        {"enableInAppNotification", EnumName(enableInAppNotification)},
        {"enableDefaultFallbackLanguage", EnumName(enableDefaultFallbackLanguage)},
        {"disableEntryExitAnimations", EnumName(disableEntryExitAnimations)},
        {"enableInboxPolling", EnumName(enableInboxPolling)},
        {"enableLogging", EnumName(enableLogging)},
        {"enableAutomaticThemeSwitching", EnumName(enableAutomaticThemeSwitching)},
        {"disableErrorReporting", EnumName(disableErrorReporting)},
        {"screenOrientation", static_cast<int>(screenOrientation)},
        {"supportedFileFormats", ToJson(supportedFileFormats)},
    });
}

// The options for a single screen, built anew at each call, so a changed setting takes effect the
// next time one opens. `enableContactUs` is not a yes or no: by default it is sent as
// "after_viewing_faqs".
Json HelpshiftSettings::MapApiConfig() const {
    return Json::MakeObject({
        {"enableContactUs", EnumName(enableContactUs)},
        {"gotoConversationAfterContactUs", EnumName(gotoConversationAfterContactUs)},
        {"requireEmail", EnumName(requireEmail)},
        {"hideNameAndEmail", EnumName(hideNameAndEmail)},
        {"enableFullPrivacy", EnumName(enableFullPrivacy)},
        {"showSearchOnNewConversation", EnumName(showSearchOnNewConversation)},
        {"showConversationResolutionQuestion", EnumName(showConversationResolutionQuestion)},
        {"enableTypingIndicator", EnumName(enableTypingIndicator)},
        {"showConversationInfoScreen", EnumName(showConversationInfoScreen)},
    });
}

void HelpshiftProvider::Describe(Type<HelpshiftProvider>& type) {
    type.Inject<&HelpshiftProvider::_userModel>();
    type.Inject<&HelpshiftProvider::_sdk>();
    type.Inject<&HelpshiftProvider::_push>();
    // The hook has to wait for injection, because `OnInject` uses the user model, the SDK and the
    // push service at once.
    type.AfterInject<&HelpshiftProvider::OnInject>();
}

void HelpshiftProvider::OnInject() {
    // Must come first: `ConfigureUser` reads the keys and options from these settings.
    _settings = Assets::Load<HelpshiftSettings>("settings/HelpshiftSettings");
    ConfigureUser();
    LogSessions();
    // The screens work without push messages.
    Guarded([this] {
        // Covers tokens that arrive from now on; one saved earlier was already registered by
        // `ConfigureUser`.
        _push->Subscribe({this, [this](const std::string& token) { _sdk->RegisterDeviceToken(token); }},
                         {this, &HelpshiftProvider::OnMessageReceived});
    });
}

// These listeners only write to the log; no game state depends on them.
void HelpshiftProvider::LogSessions() {
    _sdk->sessionBegan.Add(
        {this, [](const std::string& text) { Log::Message("#helpshift# session began with message: {}", text); }});
    _sdk->sessionEnded.Add(
        {this, [](const std::string& text) { Log::Message("#helpshift# session ended with message: {}", text); }});
    _sdk->conversationEnded.Add({this, [] { Log::Message("#helpshift# conversation ended"); }});
    _sdk->unreadMessagesCounted.Add(
        {this, [](int count) { Log::Message("#helpshift# unread messages count: {}", count); }});
    _sdk->conversationActiveChecked.Add(
        {this, [](bool active) { Log::Message("#helpshift# convesation active with status: {}", ToText(active)); }});
}

// Runs at injection and again before each screen, so the help desk gets the user id and push token
// as they are at that moment. The install comes before the log-in and the token, which both go to
// the SDK it sets up.
void HelpshiftProvider::ConfigureUser() {
    _sdk->Install(_settings->apiKey, _settings->domainName, _settings->appIdAndroid, _settings->MapInstallConfig());
    _sdk->LogIn(_userModel->id_user, _userModel->id_user);
    // An empty string means that no token is stored, and then nothing is registered. The key
    // belongs to `PushRegistration`, so both classes must keep using the same one.
    if (const std::string token = Preferences::GetString(PushRegistration::LAST_TOKEN_KEY); !token.empty())
        _sdk->RegisterDeviceToken(token);
}

void HelpshiftProvider::ShowConversation() {
    ConfigureUser();
    _sdk->ShowConversation(_settings->MapApiConfig());
}

// `ShowFAQS()` without arguments ends up here with an empty section. Both branches pass the same
// screen options and differ only in what is opened.
void HelpshiftProvider::ShowFAQS(const std::string& section) {
    ConfigureUser();
    if (section.empty())
        _sdk->ShowQuestions(_settings->MapApiConfig());
    else
        _sdk->ShowQuestionSection(section, _settings->MapApiConfig());
}

void HelpshiftProvider::OnMessageReceived(const Platform::PushMessage& message) {
    // The subscription is to the game's push service, so messages meant for other parts can arrive
    // here too. Only those whose `origin` is exactly "helpshift" are passed on, and the rest are
    // ignored.
    if (ValueOr(message.data, "origin") == "helpshift")
        _sdk->HandlePushNotification(message.data);
}

} // namespace Velkaro::Core
