#pragma once

#include "engine/navigation/fwd.h"
#include "engine/scene/component.h"

namespace Velkaro::Kelm {

/// What a map editor keeps on the centre of a cell.
class IGridSnappable {
public:
    virtual ~IGridSnappable() = default;

    virtual Transform& SnappedTransform() const = 0;
    virtual bool ReparentInCell() const = 0;
};

class SnapToGrid : public Component, public IGridSnappable {
public:
    static void Describe(Type<SnapToGrid>& type);

    Transform& SnappedTransform() const override { return GetTransform(); }
    bool ReparentInCell() const override { return _reparentInCell; }
    /// The first of the loaded scenes unless one is set.
    Ref<HexGrid> Grid() const;

private:
    Ref<HexGrid> _grid;
    bool _reparentInCell = false;
};

} // namespace Velkaro::Kelm
