#pragma once

#include "city/simulation/grid/cell_performance_model.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velkaro::Kelm {

/// The marker on a cell: a plate for its state, and what the zone gains there.
class CellPerformanceView : public Component {
public:
    static void Describe(Type<CellPerformanceView>& type);

    static std::string GetText(const CellPerformanceModel& model);

    void BindModel(const CellPerformanceModel& model) { _model = &model; }
    void Refresh();

private:
    OrderedMap<CellPerformanceModel::eCellViewState, Ref<SceneObject>> _indicatorsByState;
    Ref<Label> _text;
    Ref<const CellPerformanceModel> _model;
};

} // namespace Velkaro::Kelm
