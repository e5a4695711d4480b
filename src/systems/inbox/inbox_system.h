#pragma once

#include "engine/scene/installer.h"

#include <functional>

namespace Velkaro::Core {

class CallBase;
class CallFactory;
class IGameDynamicModel;
struct InBoxModel;
struct Message;

/// The player's inbox on the server. Nothing changes locally before a reply: each reply brings the new inbox.
class IInBoxSystem {
public:
    using OnCall = std::function<void(CallBase&)>;

    virtual ~IInBoxSystem() = default;

    virtual void Refresh(OnCall onOk, OnCall onFail) = 0;
    virtual void Delete(const std::string& messageId, OnCall onOk, OnCall onFail) = 0;
    /// The reply carries the prizes granted.
    virtual void Claim(const std::string& messageId, OnCall onOk, OnCall onFail) = 0;
    virtual void SubscribeToMessageCount(std::function<void(const int&)> subscription) = 0;
    /// In the inbox's order.
    virtual std::vector<std::string> GetMessagesIds() const = 0;
    virtual int GetMessageCount() const = 0;
    /// Null when there is no such message.
    virtual std::shared_ptr<Message> GetMessage(const std::string& messageId) const = 0;
};

class CoreInBoxSystem : public Object, public IInBoxSystem {
public:
    static void Describe(Type<CoreInBoxSystem>& type);

    std::shared_ptr<InBoxModel> model() const;

    void Refresh(OnCall onOk, OnCall onFail) override;
    void Delete(const std::string& messageId, OnCall onOk, OnCall onFail) override;
    void Claim(const std::string& messageId, OnCall onOk, OnCall onFail) override;
    /// Subscribes nothing; `InBoxModel::SubscribeToClaimed` follows the count.
    void SubscribeToMessageCount(std::function<void(const int&)>) override {}
    std::vector<std::string> GetMessagesIds() const override;
    /// Earliest expiration first.
    std::vector<std::string> GetSortedMessagesIds() const;
    int GetMessageCount() const override;
    std::shared_ptr<Message> GetMessage(const std::string& messageId) const override;

private:
    void Send(CallBase& call, OnCall onOk, OnCall onFail);

    Injected<IGameDynamicModel> _gameDynamicModel;
    Injected<CallFactory> _callFactory;
};

class DIInboxSystemInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
