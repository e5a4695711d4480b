#include "server/calls/call_scheduler.h"

namespace Velkaro::Core {

void WebCallDefaultScheduler::AddRequest(std::shared_ptr<CallBase> call) {
    auto& queue = _queues[call->Priority()];
    queue.push_back(std::move(call));
}

std::shared_ptr<CallBase> WebCallDefaultScheduler::GetNextCallToProcess() {
    using enum CallBase::ePriority;
    for (const CallBase::ePriority priority : {PRIORITY_URGENT, PRIORITY_NORMAL}) {
        auto& queue = _queues[priority];
        if (queue.empty())
            continue;
        std::shared_ptr<CallBase> call = std::move(queue.front());
        queue.pop_front();
        return call;
    }
    return nullptr;
}

} // namespace Velkaro::Core
