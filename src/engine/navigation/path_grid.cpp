/*
 * Turns colliders into a flat array of open and closed nodes, and answers walkability,
 * nearest-node and path queries from it. Every query first makes sure that a scan has filled the
 * array. A path then takes three stages: both ends move to open nodes, A* links those nodes, and a
 * line-of-sight pass keeps only the nodes where the way must turn. Searches share the visit
 * records, the open list and the node list as members, so one must end before the next begins.
 */
#include "engine/navigation/path_grid.h"

#include "engine/physics/physics_world.h"
#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/pose.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <numbers>

namespace Velkaro::Engine {
namespace {

// Keeps a node's index well within an int: 2048 by 2048 makes 4,194,304 nodes.
constexpr int MaxSide = 2048;
constexpr float Diagonal = std::numbers::sqrt2_v<float>;
/// How far off the walkable area a point still counts as on it.
constexpr float WalkableReach = 0.01f;

/// In nodes, by straight and diagonal steps over open ground.
float StepsBetween(Vec2Int from, Vec2Int to) {
    // A span of 5 by 2 takes 2 diagonal and 3 straight steps, about 5.83. Obstacles can only
    // lengthen the way, so this never exceeds the true cost, which A* needs to find a shortest
    // path.
    const Vec2 span = glm::abs(to - from);
    return std::max(span.x, span.y) + (Diagonal - 1) * std::min(span.x, span.y);
}

} // namespace

void PathGrid::Describe(Type<PathGrid>& type) {
    type.Field<&PathGrid::_size>("size");
    type.Field<&PathGrid::_nodeSize>("nodeSize");
    type.Field<&PathGrid::_obstacleLayers>("obstacleLayers");
    type.Field<&PathGrid::_groundLayers>("groundLayers");
    type.Field<&PathGrid::_clearance>("clearance");
    type.Field<&PathGrid::_height>("height");
    type.AfterRead<&PathGrid::Check>();
}

PathGrid* PathGrid::Of(Container& container) {
    PathGrid* grid = container.TryResolve<PathGrid>();
    return grid && grid->IsActiveAndEnabled() ? grid : nullptr;
}

void PathGrid::InstallBindings(Container& container) {
    container.BindInstance(Ref(this));
    // Keeps OnCreate from binding the grid a second time.
    _bound = true;
}

void PathGrid::Scan() {
    // The low x and z corner, from which all node positions are counted: 100 by 100 nodes of size
    // 1 about the origin start at (-50, 0, -50). It is taken only here, so after the object moves
    // the nodes stay where they were until the next full scan.
    _corner = Engine::PositionOf(GetTransform()) - Vec3(_size.x, 0, _size.y) * _nodeSize / 2.0f;
    _walkable.resize(static_cast<std::size_t>(_size.x) * _size.y);
    _visits.resize(_walkable.size());
    // Room for a search across open ground, so that a stream of them seldom grows the lists.
    _open.reserve(4 * static_cast<std::size_t>(_size.x + _size.y));
    _nodes.reserve(static_cast<std::size_t>(_size.x + _size.y));
    ScanNodes({0, 0}, _size - 1);
}

void PathGrid::Scan(const Bounds& area) {
    // The area grows by the clearance because an obstacle closes nodes up to that far outside its
    // own bounds.
    if (_walkable.empty())
        Scan();
    else
        ScanNodes(NodeAt(area.Min() - _clearance), NodeAt(area.Max() + _clearance));
}

bool PathGrid::IsWalkable(Vec3 position) {
    EnsureScanned();
    const Vec2 at = Vec2(position.x - _corner.x, position.z - _corner.z);
    const auto nodeOf = [&](float offset) {
        return Vec2Int(FloorToInt((at.x + offset) / _nodeSize), FloorToInt((at.y + offset) / _nodeSize));
    };
    // The nodes within reach on either side, so that a point on the border of an open node counts.
    // With nodes of size 1, an offset of 5.005 looks at nodes 4 and 5; if only 4 is open, the
    // point is 0.005 outside it and still passes.
    const Vec2Int low = nodeOf(-WalkableReach);
    const Vec2Int high = nodeOf(WalkableReach);
    for (Vec2Int node = low; node.y <= high.y; ++node.y) {
        for (node.x = low.x; node.x <= high.x; ++node.x) {
            if (!IsOpen(node))
                continue;
            const Vec2 corner = Vec2(node) * _nodeSize;
            // How far the point lies outside the node on each axis, 0 where it is between the
            // sides.
            const Vec2 outside = glm::max(glm::max(corner - at, at - corner - _nodeSize), Vec2(0));
            if (glm::dot(outside, outside) < WalkableReach * WalkableReach)
                return true;
        }
    }
    return false;
}

std::optional<PathNode> PathGrid::NearestNode(Vec3 position) {
    EnsureScanned();
    const std::optional<Vec2Int> node = NearestOpen(position);
    return node ? std::optional(PathNode{PositionOf(*node)}) : std::nullopt;
}

PathResult PathGrid::FindPath(Vec3 from, Vec3 to) {
    PathResult path;
    FindPath(from, to, path);
    return path;
}

void PathGrid::FindPath(Vec3 from, Vec3 to, PathResult& path) {
    path.points.clear();
    path.error.clear();
    EnsureScanned();
    const std::optional<Vec2Int> start = NearestOpen(from);
    const std::optional<Vec2Int> goal = NearestOpen(to);
    if (!start || !goal) {
        path.error = "No node of the grid is walkable";
        return;
    }
    Search(*start, *goal);
    // A start that is also the goal gives one node, not none, so it still yields a path of two
    // points.
    if (_nodes.empty()) {
        path.error = "There is no way from the start to the end";
        return;
    }

    path.points.push_back(IsWalkable(from) ? from : CenterOf(*start));
    // The anchor is the last point kept. A node is kept when the one after it cannot be seen from
    // the anchor, and becomes the next anchor. Neighbours on the path always see each other, as
    // the search and the sight test have the same rule for corners, so each new anchor sees at
    // least one node on.
    for (std::size_t anchor = 0, i = 1; i + 1 < _nodes.size(); ++i) {
        if (IsInSight(_nodes[anchor], _nodes[i + 1]))
            continue;
        anchor = i;
        path.points.push_back(CenterOf(_nodes[i]));
    }
    path.points.push_back(IsWalkable(to) ? to : CenterOf(*goal));
}

// A grid made after its scene loaded binds itself here.
void PathGrid::OnCreate() {
    if (!std::exchange(_bound, true))
        Owner().GetScene().GetContainer().BindInstance(Ref(this));
}

void PathGrid::Check() {
    // Written as a negation so that a NaN node size is refused too.
    if (std::min(_size.x, _size.y) < 1 || std::max(_size.x, _size.y) > MaxSide || !(_nodeSize > 0))
        throw ParseError("a path grid has 1 to {} nodes a side, of a size above 0", MaxSide);
    // An empty array makes the next query scan again, so that indices made from a new size never
    // meet an array of the old one.
    _walkable.clear();
}

void PathGrid::EnsureScanned() {
    if (_walkable.empty())
        Scan();
}

// Goes by collider and not by node, so that open ground costs nothing. The physics world answers as it is now, so a
// collider disabled or destroyed earlier in the frame no longer counts.
void PathGrid::ScanNodes(Vec2Int first, Vec2Int last) {
    const auto mark = [&](const std::vector<std::string>& layers, float reach, bool walkable) {
        if (layers.empty())
            return;
        const Vec3 low = CenterOf(first) - Vec3(_nodeSize / 2 + reach, _height, _nodeSize / 2 + reach);
        const Vec3 high = CenterOf(last) + Vec3(_nodeSize / 2 + reach, _height, _nodeSize / 2 + reach);
        const Bounds area{(low + high) / 2.0f, high - low};
        Runtime::Get<PhysicsWorld>().Colliders(Layers::Mask(layers), QueryTriggers::Include, &area, _colliders);
        for (const Collider* collider : _colliders) {
            const Bounds bounds = collider->WorldBounds();
            // A collider that lies beside the scanned nodes ends up with low above high on an
            // axis, and the loops do nothing.
            const Vec2Int low = glm::max(NodeAt(bounds.Min() - reach), first);
            const Vec2Int high = glm::min(NodeAt(bounds.Max() + reach), last);
            for (Vec2Int node = low; node.y <= high.y; ++node.y)
                for (node.x = low.x; node.x <= high.x; ++node.x)
                    if (IsOpen(node) != walkable && PhysicsWorld::IsNear(*collider, CenterOf(node), _height, reach))
                        _walkable[IndexOf(node)] = walkable;
        }
    };

    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            _walkable[IndexOf({x, y})] = _groundLayers.empty();
    // Ground must come before obstacles: it opens nodes, and would otherwise open again those that
    // an obstacle had closed.
    mark(_groundLayers, 0, true);
    mark(_obstacleLayers, _clearance, false);
}

Vec2Int PathGrid::NodeAt(Vec3 position) const {
    const Vec3 nodes = (position - _corner) / _nodeSize;
    // A position off the grid gives the nearest border node, so the result can always be used as
    // an index.
    return glm::clamp(Vec2Int(FloorToInt(nodes.x), FloorToInt(nodes.z)), Vec2Int(0), _size - 1);
}

Vec3Int PathGrid::PositionOf(Vec2Int node) const {
    const Vec3 center = CenterOf(node);
    return {RoundToInt(center.x * 1000), RoundToInt(center.y * 1000), RoundToInt(center.z * 1000)};
}

bool PathGrid::IsOpen(Vec2Int node) const {
    // The bounds are tested before the array is read, so callers may ask about neighbours beyond
    // the edge.
    return node.x >= 0 && node.y >= 0 && node.x < _size.x && node.y < _size.y && _walkable[IndexOf(node)];
}

std::optional<Vec2Int> PathGrid::NearestOpen(Vec3 position) const {
    const Vec2Int middle = NodeAt(position);
    position.y = _corner.y;
    std::optional<Vec2Int> nearest;
    float nearestDistance = 0;
    // In growing squares, until a square lies further off than the best node so far.
    for (int ring = 0; ring < std::max(_size.x, _size.y); ++ring) {
        // Centres in a ring are at least half a node less than the ring's number away. With nodes
        // of size 1, a node found at 1.2 ends the search before ring 2, which starts at 1.5; one
        // found at 1.6 does not.
        if (nearest && (static_cast<float>(ring) - 0.5f) * _nodeSize > nearestDistance)
            break;
        for (int y = -ring; y <= ring; ++y) {
            // The top and bottom rows are walked whole, the rows between only at their two ends.
            // Ring 0 counts as a whole row, which keeps the step from being 0.
            for (int x = -ring; x <= ring; x += std::abs(y) == ring ? 1 : 2 * ring) {
                const Vec2Int node = middle + Vec2Int(x, y);
                if (!IsOpen(node))
                    continue;
                const float distance = glm::distance(CenterOf(node), position);
                if (!nearest || distance < nearestDistance) {
                    nearest = node;
                    nearestDistance = distance;
                }
            }
        }
    }
    return nearest;
}

// Visits each node that the line between the two centres touches; through a corner, both sides must be open.
bool PathGrid::IsInSight(Vec2Int from, Vec2Int to) const {
    const Vec2Int span = glm::abs(to - from);
    const Vec2Int step = glm::sign(to - from);
    for (Vec2Int node = from, taken(0); node != to;) {
        // Tells in whole numbers which border the line crosses next: below 0 one along x, above 0
        // one along y, and 0 a corner, where both steps are taken at once. A span of 2 by 1 gives
        // -1, 1 and -3, and so visits (1, 0), (1, 1) and (2, 1).
        const int lean = (2 * taken.x + 1) * span.y - (2 * taken.y + 1) * span.x;
        if (lean == 0 && !(IsOpen({node.x + step.x, node.y}) && IsOpen({node.x, node.y + step.y})))
            return false;
        taken += Vec2Int(lean <= 0, lean >= 0);
        node = from + taken * step;
        if (!IsOpen(node))
            return false;
    }
    return true;
}

// A*, over eight neighbours and cutting no corner.
void PathGrid::Search(Vec2Int start, Vec2Int goal) {
    constexpr std::greater<> after;
    const auto push = [&](float priority, int index) {
        _open.emplace_back(priority, index);
        std::push_heap(_open.begin(), _open.end(), after);
    };
    _open.clear();
    _nodes.clear();
    // A new search number outdates all earlier records without clearing the array.
    _visits[IndexOf(start)] = {0, IndexOf(start), ++_search};
    push(0, IndexOf(start));

    // Stops when the goal comes to the front, not when it is first reached, as a cheaper way to it
    // may still turn up until then.
    while (!_open.empty() && _open.front().second != IndexOf(goal)) {
        const int index = _open.front().second;
        std::pop_heap(_open.begin(), _open.end(), after);
        _open.pop_back();
        // A node is pushed again whenever a cheaper way to it is found, and its older entries stay
        // in the heap. The cheapest comes out first and closes the node; the rest are skipped
        // here.
        if (std::exchange(_visits[index].closed, true))
            continue;
        const Vec2Int node = NodeOf(index);
        for (int y = node.y - 1; y <= node.y + 1; ++y) {
            for (int x = node.x - 1; x <= node.x + 1; ++x) {
                // For a diagonal step these are the target and the two nodes beside it. The node
                // itself also passes, but is already closed and drops out below.
                if (!IsOpen({x, y}) || !IsOpen({x, node.y}) || !IsOpen({node.x, y}))
                    continue;
                const float cost = _visits[index].cost + (x != node.x && y != node.y ? Diagonal : 1);
                Visit& visit = _visits[IndexOf({x, y})];
                if (visit.search == _search && (visit.closed || visit.cost <= cost))
                    continue;
                visit = {cost, index, _search};
                push(cost + StepsBetween({x, y}, goal), IndexOf({x, y}));
            }
        }
    }
    // The goal is never popped, so an empty list means that every reachable node was tried in
    // vain.
    if (_open.empty())
        return;

    _nodes.push_back(goal);
    while (_nodes.back() != start)
        _nodes.push_back(NodeOf(_visits[IndexOf(_nodes.back())].previous));
    std::ranges::reverse(_nodes);
}

} // namespace Velkaro::Engine
