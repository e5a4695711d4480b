#pragma once

#include "city/simulation/resources/resource.h"
#include "engine/ui/fwd.h"
#include "modules/widgets/base_widget.h"

namespace Velkaro::Kelm {

class IResourceWidgetUIModel;
class ProsperityResourceWidgetUIModel;

/// One resource's readout: an amount and, if it has one, a bar.
class ResourceWidget : public Prototype::BaseWidgetOf<std::shared_ptr<IResourceWidgetUIModel>> {
public:
    static void Describe(Type<ResourceWidget>& type);

    eResource Resource() const { return _resource; }
    bool ShowDelta() const { return _showDelta; }

protected:
    void RefreshInternal() override { UpdateAmount(); }
    virtual void UpdateAmount();

    Ref<Slider> _slider;

private:
    eResource _resource = eResource::NONE;
    bool _showDelta = false;
    Ref<Label> _label;
};

/// Adds the city's level, and swaps its bar for a full one while rewards are waiting.
class ProsperityResourceWidget : public ResourceWidget {
public:
    static void Describe(Type<ProsperityResourceWidget>& type);

    void Refresh() override;

protected:
    void SetDataInternal(const std::shared_ptr<IResourceWidgetUIModel>& model) override;

private:
    Ref<Label> _currentLevelLabel;
    Ref<Slider> _fullSlider;
    std::shared_ptr<ProsperityResourceWidgetUIModel> _castedModel;
};

} // namespace Velkaro::Kelm
