#pragma once

#include "engine/crypto/hashes.h"
#include "engine/reflect/type.h"
#include "engine/scene/component.h"
#include "engine/scene/square_grid.h"
#include "engine/scene/transform.h"
#include "kernel/pools/global_pool_system.h"
#include "survival/world/grid/map_height.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace Velkaro::Drovane {

/// Something that stands on cells of a grid.
class IGridElement {
public:
    virtual ~IGridElement() = default;

    virtual Vec2Int Position() const = 0;
    virtual void SetPosition(Vec2Int position) = 0;
    /// In cells, along the grid's two horizontal axes.
    virtual Vec2Int Size() const = 0;
    virtual void SetSize(Vec2Int size) = 0;
    virtual Vec3 WorldPosition() const = 0;
};

template <class T>
class IGridElementOf : public IGridElement {
public:
    virtual T Type() const = 0;
};

/// The element on a cell: its cell, its extent and its kind. Setters tell the element only of real changes.
template <class T>
class GridElement : public Component, public IGridElementOf<T> {
public:
    static void Describe(Engine::Type<GridElement>& type) {
        type.template Field<&GridElement::_position>("_position");
        type.template Field<&GridElement::_size>("_size");
        type.template Field<&GridElement::_type>("_type");
    }

    Vec2Int Position() const override { return _position; }
    void SetPosition(Vec2Int position) override {
        if (position == _position)
            return;
        _position = position;
        OnPositionChanged(position);
    }
    Vec2Int Size() const override { return _size; }
    void SetSize(Vec2Int size) override {
        if (size == _size)
            return;
        _size = size;
        OnSizeChanged(size);
    }
    Vec3 WorldPosition() const override { return GetTransform().Position(); }
    T Type() const override { return _type; }
    void SetType(T type) {
        if (type == _type)
            return;
        _type = type;
        OnTypeChanged(type);
    }
    /// Whether neighbour rules may not change the element's kind.
    virtual bool HasFixedType() const = 0;

protected:
    virtual void OnPositionChanged(Vec2Int) {}
    virtual void OnSizeChanged(Vec2Int) {}
    virtual void OnTypeChanged(T) {}

    Vec2Int _position{0};
    Vec2Int _size{1};
    T _type{};
};

class IWorldElement;

/// Cell queries on a grid.
class GridService {
public:
    explicit GridService(Engine::SquareGrid& grid) : _grid(&grid) {}

    Engine::SquareGrid& Grid() const { return *_grid; }
    void Initialize() {}
    void Dispose() {}
    Vec3 FromGridToWorld(Vec2Int cell) const { return _grid->CellToWorld(cell); }
    Vec2Int FromWorldToGrid(const Vec3& position) const { return Vec2Int(_grid->WorldToCell(position)); }

    /// The cells under the element's footprint, from the cell under its lower corner; none for an empty size.
    static std::vector<Vec3Int> GetCellsOcuppiedByElement(const Engine::SquareGrid& grid, const IGridElement& element);
    /// Freely placed elements are not resolved to cells.
    static std::vector<Vec3Int> GetCellsOcuppiedByElement(const Engine::SquareGrid&, const IWorldElement&) {
        return {};
    }

private:
    Engine::SquareGrid* _grid;
};

/// The cells of one kind of thing on a height: which cells hold data, of which kind, with which element, and which
/// wait to be processed. Lookups are linear and the first entry of a cell wins; no cell gets a second entry.
template <class T, class R, class S>
class GridLayer : public Component {
public:
    struct CellData {
        static void Describe(Engine::Type<CellData>& type) {
            type.template Field<&CellData::cell>("cell");
            type.template Field<&CellData::type>("type");
            type.template Field<&CellData::element>("element");
            type.template Field<&CellData::isDirty>("isDirty");
        }

        Vec3Int cell{0};
        T type{};
        Ref<R> element;
        bool isDirty = false;
    };

    static void Describe(Engine::Type<GridLayer>& type) {
        type.template Field<&GridLayer::Data>("Data");
        type.template InjectOptional<&GridLayer::_pool>();
    }

    /// Stored with the scene: one entry per registered cell, in order of registration.
    std::vector<CellData> Data;

    std::vector<R*> Elements() const {
        std::vector<R*> elements;
        for (const CellData& data : Data)
            elements.push_back(data.element.Get());
        return elements;
    }
    /// The element of each direct child, none for a child without one.
    std::vector<R*> Children() const {
        std::vector<R*> children;
        for (const SceneObject* child : Owner().Children())
            children.push_back(child->GetComponent<R>());
        return children;
    }
    MapHeight* ParentLevel() {
        if (!_parentLevel)
            _parentLevel = Owner().template GetComponentInParent<MapHeight>();
        return _parentLevel.Get();
    }
    Engine::SquareGrid* Grid() { return ParentLevel() ? ParentLevel()->Grid() : nullptr; }

    void AddTerrainData(T type, Vec3Int cell) {
        if (CellData* data = FindData(cell)) {
            data->type = type;
            data->isDirty = true;
        } else {
            Data.push_back({.cell = cell, .type = type, .isDirty = true});
        }
        OnCellDataModified(cell);
    }
    void RemoveTerrainData(Vec3Int cell) {
        const auto found =
            std::find_if(Data.begin(), Data.end(), [&](const CellData& data) { return data.cell == cell; });
        if (found != Data.end())
            Data.erase(found);
        OnCellDataModified(cell);
    }
    CellData* FindData(Vec3Int cell) {
        for (CellData& data : Data)
            if (data.cell == cell)
                return &data;
        return nullptr;
    }
    R* FindElement(Vec3Int cell) {
        const CellData* data = FindData(cell);
        return data ? data->element.Get() : nullptr;
    }
    /// The kind's value 0 for a cell without data.
    T FindType(Vec3Int cell) {
        const CellData* data = FindData(cell);
        return data ? data->type : T{};
    }
    bool HasDataInCell(Vec3Int cell) { return FindData(cell) != nullptr; }
    void SetDirty(Vec3Int cell) {
        if (CellData* data = FindData(cell))
            data->isDirty = true;
    }
    void ClearDirty(Vec3Int cell) {
        if (CellData* data = FindData(cell))
            data->isDirty = false;
    }

    /// Each dirty cell once, then every mark is cleared, also marks set while processing.
    void ProcessDirtyCells() {
        for (CellData& data : Data)
            if (data.isDirty)
                ProcessDirtyCell(data);
        for (CellData& data : Data)
            data.isDirty = false;
    }

    /// Every element goes back to the pool, and the cells are forgotten.
    void Clear() {
        for (R* element : Elements())
            DespawnElement(element);
        Data.clear();
    }

    /// Registers the element on the free cells it covers, up to the first that is taken.
    void AddDecorationOrRegionToData(R* element) {
        Engine::SquareGrid* grid = Grid();
        if (!element || !grid)
            return;
        const Vec3Int origin = grid->WorldToCell(element->WorldPosition());
        const std::vector<Vec3Int> cells = GridService::GetCellsOcuppiedByElement(*grid, *element);
        element->SetPosition(Vec2Int(origin.x, origin.y));
        for (const Vec3Int& cell : cells) {
            if (HasDataInCell(cell))
                return;
            Data.push_back({.cell = cell, .type = element->Type(), .element = element});
            OnCellDataModified(cell);
        }
    }

    /// The records of the level file.
    virtual std::vector<S> Serialize() = 0;
    /// None builds nothing.
    virtual void Deserialize(const std::optional<std::vector<S>>& models) = 0;

protected:
    /// Must change entries in place: `Data` is being walked.
    virtual void ProcessDirtyCell(CellData&) {}
    virtual void OnCellDataModified(Vec3Int) {}
    static void SetDirty(CellData& data) { data.isDirty = true; }
    static void ClearDirty(CellData& data) { data.isDirty = false; }

    /// Levels are only ever read while playing.
    bool IsOnEditorTime() const { return false; }

    Vec3 CalculateWorldPosition(Vec3Int cell, int sizeX, int sizeY) {
        return MapHeight::CalculateWorldPosition(cell, sizeX, sizeY, *Grid());
    }

    /// A pooled copy of the template in the centre of the cell, named after its pool id.
    R* Terrain_SpawnElement(const R& original, Vec3Int cell) {
        const std::string id =
            fmt::format("{}@Lvl{}@({}, {}, {}) ({})", original.Owner().Name(),
                        ParentLevel() ? ParentLevel()->Height() : 0, cell.x, cell.y, cell.z, Engine::NewUuid());
        const Ref<SceneObject> spawned = _pool->Spawn(&original.Owner(), id);
        if (!spawned)
            return nullptr;
        R* element = spawned->GetComponent<R>();
        spawned->SetName(id);
        spawned->GetTransform().SetPosition(CalculateWorldPosition(cell, 1, 1));
        spawned->SetParent(&Owner(), Engine::Keep::WorldPose);
        return element;
    }

    /// The template's name, the height, the cell and a new identifier.
    std::string GenerateUniqueID(const R& original, Vec3Int cell) {
        return fmt::format("{}@Lvl{}@({}, {}, {}) ({})", original.Owner().Name(),
                           ParentLevel() ? ParentLevel()->Height() : 0, cell.x, cell.y, cell.z, Engine::NewUuid());
    }

    /// Back to the pool under the name it was spawned with.
    void DespawnElement(R* element) {
        if (element && _pool)
            _pool->Despawn(element->Owner().Name());
    }

    Injected<Core::GlobalPoolSystem> _pool;

private:
    Ref<MapHeight> _parentLevel;
};

} // namespace Velkaro::Drovane
