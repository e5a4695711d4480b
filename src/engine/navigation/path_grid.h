#pragma once

#include "engine/core/math.h"
#include "engine/physics/fwd.h"
#include "engine/scene/installer.h"

#include <optional>

namespace Velkaro::Engine {

struct PathResult {
    /// From the start to the end, with a point only where the way turns.
    std::vector<Vec3> points;
    /// Empty when a path was found.
    std::string error;

    bool Failed() const { return !error.empty(); }
};

/// A node of a grid.
struct PathNode {
    /// Its centre, rounded to whole thousandths of a unit.
    Vec3Int position{0};

    Vec3 Position() const { return Vec3(position) / 1000.0f; }
};

/// Where one can walk: a level grid of nodes centred on this object, scanned from the enabled colliders. It is a
/// service of its scene: bound in the scene's container when that loads (or when it is first active, if it came
/// later), so that whatever belongs to the scene, or to a scene loaded on top of it, reaches it there.
/// Its members are `size` (nodes along x and z), `nodeSize`, `obstacleLayers`, `groundLayers`, `clearance` and
/// `height`. Heights do not count in its queries: the grid is flat.
class PathGrid : public Installer {
public:
    static void Describe(Type<PathGrid>& type);

    /// The grid bound in this container, or else in the nearest one that it stands on (a scene's is
    /// `scene.GetContainer()`); null when that grid is disabled or there is none.
    static PathGrid* Of(Container& container);

    /// The first query scans by itself.
    void Scan();
    /// Only the nodes that something inside these bounds can block, as the colliders are now.
    void Scan(const Bounds& area);

    /// On the walkable area, or within 0.01 of it.
    bool IsWalkable(Vec3 position);
    /// The nearest walkable node; none when no node is walkable.
    std::optional<PathNode> NearestNode(Vec3 position);
    /// At once. An end that is not on a walkable node moves to the nearest one.
    PathResult FindPath(Vec3 from, Vec3 to);
    /// The same into a result that keeps its room, so that a steady stream of searches allocates nothing.
    void FindPath(Vec3 from, Vec3 to, PathResult& path);

    void InstallBindings(Container& container) override;

private:
    struct Visit {
        float cost = 0;
        int previous = 0;
        /// Which search wrote this; older entries count as unvisited.
        std::uint32_t search = 0;
        bool closed = false;
    };

    void OnCreate() override;
    void Check();
    void EnsureScanned();
    void ScanNodes(Vec2Int first, Vec2Int last);

    int IndexOf(Vec2Int node) const { return node.y * _size.x + node.x; }
    Vec2Int NodeOf(int index) const { return {index % _size.x, index / _size.x}; }
    Vec2Int NodeAt(Vec3 position) const;
    Vec3 CenterOf(Vec2Int node) const { return _corner + Vec3(node.x + 0.5f, 0, node.y + 0.5f) * _nodeSize; }
    /// The centre as a node reports it.
    Vec3Int PositionOf(Vec2Int node) const;
    bool IsOpen(Vec2Int node) const;
    std::optional<Vec2Int> NearestOpen(Vec3 position) const;
    bool IsInSight(Vec2Int from, Vec2Int to) const;
    /// Into `_nodes`, from the start to the goal; empty when there is no way.
    void Search(Vec2Int start, Vec2Int goal);

    Vec2Int _size{100, 100};
    float _nodeSize = 1;
    std::vector<std::string> _obstacleLayers = {"Obstacle"};
    /// When there are any, a node needs a collider of one of these layers under it.
    std::vector<std::string> _groundLayers;
    /// How far a node's centre must be from any obstacle.
    float _clearance = 0.25f;
    /// How far above and below the grid colliders count.
    float _height = 2;

    Vec3 _corner{0};
    std::vector<bool> _walkable;
    std::vector<Visit> _visits;
    std::uint32_t _search = 0;
    /// The search's own lists, kept for the next one.
    std::vector<std::pair<float, int>> _open;
    std::vector<Vec2Int> _nodes;
    /// The scan's colliders, kept for the next one, as a crate taken away well into a level scans again around it.
    std::vector<Collider*> _colliders;
    bool _bound = false;
};

} // namespace Velkaro::Engine
