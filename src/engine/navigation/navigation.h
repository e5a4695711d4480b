#pragma once

#include "engine/navigation/path_requester.h"

#include <deque>

namespace Velkaro::Engine {

/// Knows the enabled grids, and answers the requests. Only the navigation code itself includes this.
class Navigation : public Object {
public:
    Navigation();

    void Enqueue(PathRequester& requester);

    std::vector<Ref<PathGrid>> grids;

private:
    void AnswerRequests();

    std::deque<Ref<PathRequester>> _waiting;
};

} // namespace Velkaro::Engine
