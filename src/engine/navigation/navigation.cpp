/*
 * Queues path requests and answers them during the Update phase, and gives PathRequester its way
 * into that queue. Request appends an entry and returns its id, Cancel clears the callback of an
 * entry that still waits, and AnswerRequests works from the front. A PathRequester has at most one
 * request open and drops it when a new path is started.
 */
#include "engine/navigation/navigation.h"

#include "engine/core/log.h"
#include "engine/navigation/path_requester.h"
#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"

namespace Velkaro::Engine {
namespace {

/// A count and not a time, so that a run repeats exactly.
constexpr int RequestsPerFrame = 16;

} // namespace

Navigation::Navigation() {
    Runtime::Current().On(Phase::Update).Add({this, &Navigation::AnswerRequests});
}

Navigation::RequestId Navigation::Request(Ref<PathGrid> grid, Vec3 from, Vec3 to, Action<const PathResult&> onDone) {
    // Ids start at 1, which leaves 0 free to mean that there is no request. The frame is noted so
    // that no answer comes within the same frame.
    _waiting.push_back({++_lastId, std::move(grid), from, to, std::move(onDone), Time::Frame()});
    return _lastId;
}

// Left in place and skipped, so that cancelling moves nothing.
void Navigation::Cancel(RequestId request) {
    const auto waiting = std::ranges::subrange(_waiting.begin() + static_cast<std::ptrdiff_t>(_first), _waiting.end());
    if (const auto found = std::ranges::find(waiting, request, &Waiting::id); found != waiting.end())
        found->onDone = nullptr;
}

// A callback may ask again or cancel others, so each request is taken out before it is answered.
void Navigation::AnswerRequests() {
    for (int answered = 0;
         answered < RequestsPerFrame && _first < _waiting.size() && _waiting[_first].frame != Time::Frame();) {
        const Waiting request = std::move(_waiting[_first++]);
        // Cancelled entries do not count towards the frame's limit.
        if (!request.onDone)
            continue;
        ++answered;
        Guarded([&] {
            if (PathGrid* grid = request.grid.Get(); grid && grid->IsActiveAndEnabled())
                grid->FindPath(request.from, request.to, _answer);
            else
                _answer = {.error = "There is no path grid"};
            request.onDone(_answer);
        });
    }
    // Erasing waits until more than half is done, so fewer entries are moved than dropped: with 10
    // entries and 6 done, 4 move.
    if (_first == _waiting.size() || _first > _waiting.size() / 2) {
        _waiting.erase(_waiting.begin(), _waiting.begin() + static_cast<std::ptrdiff_t>(_first));
        _first = 0;
    }
}

void PathRequester::Describe(Type<PathRequester>& type) {
    type.Field<&PathRequester::_grid>("grid");
}

void PathRequester::StartPath(Vec3 from, Vec3 to, Action<const PathResult&> onDone) {
    // Comes first, so that the callback of the earlier path cannot run after this one has been
    // asked for.
    CancelRequest();
    Ref<PathGrid> grid = _grid ? _grid : Ref<PathGrid>(PathGrid::Of(Owner().GetScene().GetContainer()));
    _request = Runtime::Get<Navigation>().Request(std::move(grid), from, to,
                                                  {this, [this, onDone = std::move(onDone)](const PathResult& path) {
                                                       // Cleared before the callback, which may start
                                                       // another path; clearing it afterwards would lose
                                                       // the new id.
                                                       _request = 0;
                                                       onDone(path);
                                                   }});
}

void PathRequester::CancelRequest() {
    if (_request)
        Runtime::Get<Navigation>().Cancel(std::exchange(_request, 0));
}

} // namespace Velkaro::Engine
