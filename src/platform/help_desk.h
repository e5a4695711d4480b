/*
 * Sets out what a help desk must offer: requests go in through the methods, and news comes back
 * through the signals. No method returns a result, so a caller that needs an outcome has to listen
 * to a signal, and should do so before making the request.
 */
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "engine/json/json.h"

namespace Velkaro::Platform {

/// Customer support: common questions, and a conversation with the team. Each configuration is an object.
class IHelpDeskService {
public:
    virtual ~IHelpDeskService() = default;

    virtual void Install(const std::string& apiKey, const std::string& domainName, const std::string& appId,
                         const Json& configuration) = 0;
    virtual void LogIn(const std::string& identifier, const std::string& name) = 0;
    virtual void RegisterDeviceToken(const std::string& token) = 0;
    virtual void ShowConversation(const Json& configuration) = 0;
    virtual void ShowQuestions(const Json& configuration) = 0;
    virtual void ShowQuestionSection(const std::string& section, const Json& configuration) = 0;
    virtual void HandlePushNotification(const OrderedMap<std::string, std::string>& data) = 0;

    // Both carry one string, so a handler fits either signal.
    Signal<const std::string&> sessionBegan, sessionEnded;
    Signal<> conversationEnded;
    Signal<int> unreadMessagesCounted;
    Signal<bool> conversationActiveChecked;
};

} // namespace Velkaro::Platform
