#pragma once

#include "engine/assets/asset.h"
#include "engine/core/enum.h"
#include "platform/help_desk.h"
#include "platform/push.h"
#include "services/help/help_system.h"

namespace Velkaro::Core {

class UserModel;

/// "settings/HelpshiftSettings.yaml": the account at the help desk, and how its screens behave.
class HelpshiftSettings : public Asset {
public:
    // The help desk is sent these names, and the orientation's number.
    VELKARO_ENUM(HELPSHIFT_SETTINGS_YES_NO, yes, no);
    VELKARO_ENUM(HELPSHIFT_SETTINGS_SCREEN_ORIENTATION, SCREEN_ORIENTATION_UNSPECIFIED = -1,
                 SCREEN_ORIENTATION_LANDSCAPE, SCREEN_ORIENTATION_PORTRAIT);
    VELKARO_ENUM(HELPSHIFT_SETTINGS_CONTACT_US_OPTIONS, always, never, after_viewing_faqs,
                 after_marking_answer_unhelpful);
    using YesNo = HELPSHIFT_SETTINGS_YES_NO;

    static void Describe(Type<HelpshiftSettings>& type);

    Json MapInstallConfig() const;
    Json MapApiConfig() const;
    Json MapFlowConfig() const { return MapApiConfig(); }

    std::string apiKey;
    std::string domainName;
    std::string appIdAndroid;
    std::string appIdIos;

    YesNo enableInAppNotification = YesNo::yes;
    YesNo enableDefaultFallbackLanguage = YesNo::yes;
    YesNo disableEntryExitAnimations = YesNo::no;
    YesNo enableInboxPolling = YesNo::no;
    YesNo enableLogging = YesNo::yes;
    YesNo enableAutomaticThemeSwitching = YesNo::yes;
    YesNo disableErrorReporting = YesNo::no;
    HELPSHIFT_SETTINGS_SCREEN_ORIENTATION screenOrientation =
        HELPSHIFT_SETTINGS_SCREEN_ORIENTATION::SCREEN_ORIENTATION_PORTRAIT;
    std::vector<std::string> supportedFileFormats{"token"};

    HELPSHIFT_SETTINGS_CONTACT_US_OPTIONS enableContactUs = HELPSHIFT_SETTINGS_CONTACT_US_OPTIONS::after_viewing_faqs;
    YesNo gotoConversationAfterContactUs = YesNo::no;
    YesNo requireEmail = YesNo::no;
    YesNo hideNameAndEmail = YesNo::no;
    YesNo enableFullPrivacy = YesNo::no;
    YesNo showSearchOnNewConversation = YesNo::no;
    YesNo showConversationResolutionQuestion = YesNo::yes;
    YesNo enableTypingIndicator = YesNo::yes;
    YesNo showConversationInfoScreen = YesNo::yes;
};

/// Logs the player in at the help desk before each screen, and passes it the push token and its own push messages.
class HelpshiftProvider : public Object, public IHelpProviderService {
public:
    static void Describe(Type<HelpshiftProvider>& type);

    void ShowConversation() override;
    void ShowFAQS() override { ShowFAQS({}); }
    /// An empty section is the whole list.
    void ShowFAQS(const std::string& section);

private:
    void OnInject();
    void LogSessions();
    void ConfigureUser();
    void OnMessageReceived(const Platform::PushMessage& message);

    Injected<UserModel> _userModel;
    Injected<Platform::IHelpDeskService> _sdk;
    Injected<Platform::IPushService> _push;
    std::shared_ptr<HelpshiftSettings> _settings;
};

} // namespace Velkaro::Core
