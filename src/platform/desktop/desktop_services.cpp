/*
 * Simulates consent, help desk, store review, achievements and haptics, and binds them together
 * with the desktop ads, store and messaging. Switches in DesktopSettings decide which calls fail,
 * so error paths can be played through. Consent and achievements live in the preferences and last
 * beyond a run, while the journals record what was asked for. Forms and help screens are sheets,
 * whose answers come back through their answered signal.
 */
#include "platform/desktop/desktop_services.h"

#include "engine/reflect/codec.h"
#include "engine/storage/preferences.h"
#include "platform/achievements.h"
#include "platform/consent.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_messaging.h"
#include "platform/desktop/desktop_settings.h"
#include "platform/desktop/desktop_store.h"
#include "platform/haptics.h"
#include "platform/help_desk.h"
#include "platform/store_review.h"

namespace Velkaro::Platform {

namespace {

/// Asks once, and only if the settings say that it must.
class DesktopConsent : public Object, public IConsentService {
public:
    ConsentStatus Status() const override {
        // A stored answer goes before all else, even before the first RequestUpdate. A refusal is
        // stored as 0 and still reads as Required.
        if (Preferences::HasKey(AnswerKey))
            return Preferences::GetInt(AnswerKey) == 1 ? ConsentStatus::Obtained : ConsentStatus::Required;
        if (!_updated)
            return ConsentStatus::Unknown;
        return DesktopSettings::Get()->consentRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
    }

    // Nothing to switch, as the callbacks here already go through OnLaterFrame.
    void DeliverCallbacksOnMainThread() override {}

    void RequestUpdate(bool, Callback onUpdated) override {
        OnLaterFrame(*this, {this, [this, onUpdated] {
                                 // A failed update also takes back an earlier good one, so without
                                 // a stored answer Status returns to Unknown.
                                 _updated = !DesktopSettings::Get()->failConsentUpdate;
                                 onUpdated(_updated ? std::nullopt
                                                    : std::optional<std::string>("The consent service is offline"));
                             }});
    }

    void LoadAndShowFormIfRequired(Callback onDismissed) override {
        OnLaterFrame(*this, {this, [this, onDismissed] { ShowFormIfRequired(onDismissed); }});
    }

private:
    static constexpr std::string_view AnswerKey = "desktop_consent";

    void ShowFormIfRequired(Callback onDismissed) {
        // The key is checked besides the status because a refusal keeps the status at Required;
        // without that check the player would be asked again. When there is nothing to ask, the
        // callback still comes, without an error.
        if (Status() != ConsentStatus::Required || Preferences::HasKey(AnswerKey)) {
            onDismissed(std::nullopt);
            return;
        }
        // A second request while the form is open joins it, and one answer then serves both
        // callbacks.
        if (!_form)
            _form = &DesktopSheet::Open("consent");
        _form->answered.Add({this, [onDismissed](bool accepted) {
                                 // Stored before the callback, so that Status already gives the
                                 // new answer there.
                                 Preferences::SetInt(AnswerKey, accepted);
                                 onDismissed(std::nullopt);
                             }});
    }

    bool _updated = false;
    Ref<DesktopSheet> _form;
};

// Writes its calls to the journal and shows the help screens as sheets. The values of the device
// token and of LogIn's second argument are not written.
class DesktopHelpDesk : public Object, public IHelpDeskService {
public:
    void Install(const std::string&, const std::string& domainName, const std::string& appId,
                 const Json& configuration) override {
        _journal.Write("install", {{"domain", domainName}, {"app", appId}, {"configuration", configuration}});
    }
    void LogIn(const std::string& identifier, const std::string&) override {
        _journal.Write("user", {{"id", identifier}});
    }
    void RegisterDeviceToken(const std::string&) override { _journal.Write("device token"); }
    void ShowConversation(const Json& configuration) override { Show("conversation", {}, configuration); }
    void ShowQuestions(const Json& configuration) override { Show("questions", {}, configuration); }
    void ShowQuestionSection(const std::string& section, const Json& configuration) override {
        Show("questions", section, configuration);
    }
    void HandlePushNotification(const OrderedMap<std::string, std::string>& data) override {
        _journal.Write("push", {{"data", ToJson(data)}});
    }

private:
    void Show(const std::string& screen, const std::string& section, const Json& configuration) {
        // Written at once, even if the sheet is then not opened. Only the questions of one section
        // carry a name; the other screens pass an empty one.
        _journal.Write(screen, {{"name", section}, {"configuration", configuration}});
        OnLaterFrame(*this, {this, [this, screen] {
                                 // One help sheet at a time: a request that finds one open ends
                                 // here and starts no session.
                                 if (_sheet)
                                     return;
                                 // The sheet has the prefix and the events do not: "conversation"
                                 // opens "help_conversation", but sessionBegan and sessionEnded
                                 // carry "conversation".
                                 _sheet = &DesktopSheet::Open("help_" + screen);
                                 _sheet->answered.Add({this, [this, screen](bool) { sessionEnded.Emit(screen); }});
                                 sessionBegan.Emit(screen);
                             }});
    }

    Journal _journal{"help"};
    Ref<DesktopSheet> _sheet;
};

class DesktopStoreReview : public Object, public IStoreReviewService {
public:
    void RequestReviewFlow(Action<ReviewError, const std::string&> onDone) override {
        OnLaterFrame(*this, {this, [onDone] {
                                 onDone(DesktopSettings::Get()->failReview ? ReviewError::ErrorRequestingFlow
                                                                           : ReviewError::NoError,
                                        "review");
                             }});
    }

    // Reports its result twice: at once, with nullopt for a launched flow, and later through
    // onDone. The setting is read a single time, so the two agree even if it changes in between.
    std::optional<ReviewError> LaunchReviewFlow(const std::string&, Action<ReviewError> onDone) override {
        const ReviewError error =
            DesktopSettings::Get()->failReview ? ReviewError::ErrorLaunchingFlow : ReviewError::NoError;
        OnLaterFrame(*this, {this, [onDone, error] { onDone(error); }});
        if (error != ReviewError::NoError)
            return error;
        _journal.Write("review");
        return std::nullopt;
    }

    void OpenStorePage(const std::string& url) override { _journal.Write("store page", {{"name", url}}); }

private:
    Journal _journal{"review"};
};

/// Each achievement has a hundred steps, and none goes back.
class DesktopAchievements : public Object, public IAchievementService {
public:
    void LoadAchievements(Action<const std::optional<Records>&> onLoaded) override {
        OnLaterFrame(*this,
                     {this, [onLoaded] {
                          Records records;
                          // The records are built from the preferences on the later frame, so
                          // progress reported after the call is included. 100 percent counts as
                          // completed.
                          for (const auto& [id, percent] : Stored())
                              records.push_back({id, percent >= 100, percent});
                          onLoaded(DesktopSettings::Get()->failAchievements ? std::nullopt : std::optional(records));
                      }});
    }

    void ReportProgress(const std::string& id, double percent, Action<bool> onDone) override {
        const bool works = !DesktopSettings::Get()->failAchievements;
        if (works) {
            Percents percents = Stored();
            // Keeps the value between what is stored and 100: with 40 stored, a report of 25
            // leaves 40 and one of 130 gives 100. As nothing above 100 is stored, the lower bound
            // cannot pass the upper one, which std::clamp requires.
            percents[id] = std::clamp(percent, ValueOr(percents, id), 100.0);
            Preferences::SetString(Key, ToJson(percents).Dump());
            _journal.Write("achievement", {{"name", id}, {"value", percents[id]}});
        }
        // Only the answer waits for a later frame; the progress is saved by now. On a simulated
        // failure nothing is saved and onDone gets false.
        OnLaterFrame(*this, {this, [onDone, works] { onDone(works); }});
    }

    void Increment(const std::string& id, int steps, Action<bool> onDone) override {
        // A step is one percent: 95 stored and 10 steps make 105, which ReportProgress cuts to
        // 100. Two calls in one frame both count, as the first is saved before the second reads.
        ReportProgress(id, ValueOr(Stored(), id) + steps, std::move(onDone));
    }

private:
    using Percents = OrderedMap<std::string, double>;
    static constexpr std::string_view Key = "desktop_achievements";

    // With nothing saved yet, the default "{}" parses to an empty map.
    static Percents Stored() { return FromJson<Percents>(Json::Parse(Preferences::GetString(Key, "{}"))); }

    Journal _journal{"games"};
};

// Writes the vibration's name instead of moving anything.
class DesktopHaptics : public IHapticsService {
public:
    void Play(HapticFeedback feedback) override { _journal.Write("vibrate", {{"name", EnumName(feedback)}}); }

private:
    Journal _journal{"haptics"};
};

} // namespace

// The one way to these classes from outside, since most of them are local to this file.
void BindDesktopServices(Container& container) {
    container.Bind<DesktopAds>().As<IAdMediationService>();
    container.Bind<DesktopStore>().As<IBillingService>();
    container.Bind<DesktopConsent>().As<IConsentService>();
    container.Bind<DesktopNotifications>().As<ILocalNotificationService>();
    container.Bind<DesktopPush>().As<IPushService>();
    container.Bind<DesktopHelpDesk>().As<IHelpDeskService>();
    container.Bind<DesktopStoreReview>().As<IStoreReviewService>();
    container.Bind<DesktopAchievements>().As<IAchievementService>();
    container.Bind<DesktopHaptics>().As<IHapticsService>();
}

} // namespace Velkaro::Platform
