#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/ui/fwd.h"
#include "modules/widgets/base_widget.h"

#include <optional>

namespace Velkaro::Kelm {

/// The progress and the time left of a zone under construction. It shows from `SetData` until `Hide`.
class BuildingBarWidget : public Prototype::BaseWidgetOf<Ref<IKelmZoneModel>> {
public:
    static void Describe(Type<BuildingBarWidget>& type);

    void Hide();

protected:
    void InitializeInternal() override { Hide(); }
    void SetDataInternal(const Ref<IKelmZoneModel>& zone) override;
    void TickInternal(float deltaTime) override;

private:
    Ref<Slider> _slider;
    Ref<Label> _productionLabel;
    std::optional<int> _secondsShown;
};

} // namespace Velkaro::Kelm
