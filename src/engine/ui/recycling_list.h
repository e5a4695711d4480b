#pragma once

#include "engine/ui/scroll_view.h"

namespace Velkaro::Engine {

class RecyclingList;

/// The base of a recycling list's cells.
class ListCell : public Component {
public:
    int DataIndex() const { return _dataIndex; }

private:
    friend class RecyclingList;

    int _dataIndex = -1;
    Ref<const ListCell> _template;
};

/// What a recycling list shows.
struct IListSource {
    virtual ~IListSource() = default;
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    /// Takes a cell from `list.GetCellView` and fills it.
    virtual ListCell& GetCellView(RecyclingList& list, int dataIndex) = 0;
};

/// Fills the `ScrollView` of its object with only the cells in sight, and reuses those that leave it.
class RecyclingList final : public Component {
public:
    static void Describe(Type<RecyclingList>& type);

    /// Reloads before the next frame is drawn.
    void SetSource(IListSource* source);
    /// Asks the source for everything again.
    void ReloadData();

    /// A spare cell made from this template, or else a new one.
    template <std::derived_from<ListCell> Cell>
    Cell& GetCellView(const Cell& cellTemplate) {
        return static_cast<Cell&>(TakeCell(cellTemplate));
    }

private:
    void OnLateUpdate() override;

    ScrollView& View() const;
    LayoutAxis Direction() const;
    ListCell& TakeCell(const ListCell& cellTemplate);
    void Recycle(int keepFrom, int keepTo);
    void ShowVisibleCells();

    float _spacing = 0;
    Ref<IListSource> _source;
    bool _stale = false;
    /// Where each cell begins, and last where one more would.
    std::vector<float> _starts;
    std::vector<Ref<ListCell>> _shown;
    std::vector<Ref<ListCell>> _spare;
};

} // namespace Velkaro::Engine
