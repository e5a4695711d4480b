#pragma once

#include "server/calls/call_base.h"

#include <deque>
#include <map>

namespace Velkaro::Core {

class IWebCallScheduler {
public:
    virtual ~IWebCallScheduler() = default;

    virtual void AddRequest(std::shared_ptr<CallBase> call) = 0;
    /// Null when no call waits.
    virtual std::shared_ptr<CallBase> GetNextCallToProcess() = 0;
    virtual void Clear() = 0;
};

/// Urgent calls before normal ones, and each kind first in, first out.
class WebCallDefaultScheduler : public IWebCallScheduler {
public:
    void AddRequest(std::shared_ptr<CallBase> call) override;
    std::shared_ptr<CallBase> GetNextCallToProcess() override;
    void Clear() override { _queues.clear(); }

private:
    std::map<CallBase::ePriority, std::deque<std::shared_ptr<CallBase>>> _queues;
};

} // namespace Velkaro::Core
