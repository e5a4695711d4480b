#pragma once

#include "engine/core/signal.h"

#include <set>
#include <string>
#include <string_view>

namespace Velkaro::Core {

/// Something that waits for script events.
class ITxtEventReceiver {
public:
    virtual ~ITxtEventReceiver() = default;
    virtual void OnEvent(std::string_view eventName) = 0;
};

/// The bus of named events that scripts wait on. Names are case-sensitive.
class ITxtEventService {
public:
    virtual ~ITxtEventService() = default;

    virtual void AddListener(ITxtEventReceiver& receiver) = 0;
    virtual void RemoveListener(ITxtEventReceiver& receiver) = 0;
    virtual void SendEvent(std::string_view eventName) = 0;
    /// Whether this name was ever sent in this scene.
    virtual bool HasBeenFired(std::string_view eventName) const = 0;
};

class TxtEventService final : public Object, public ITxtEventService {
public:
    void AddListener(ITxtEventReceiver& receiver) override;
    void RemoveListener(ITxtEventReceiver& receiver) override;
    void SendEvent(std::string_view eventName) override;
    bool HasBeenFired(std::string_view eventName) const override;

private:
    ObserverList<ITxtEventReceiver> _listeners;
    std::set<std::string, std::less<>> _eventHistory;
};

} // namespace Velkaro::Core
