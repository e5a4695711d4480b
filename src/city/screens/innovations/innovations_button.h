#pragma once

#include "engine/container/injected.h"
#include "modules/fwd.h"
#include "modules/widgets/base_widget.h"

namespace Velkaro::Kelm {

class UISystem;

/// Opens the innovation tree, and calls for attention while there are points to spend.
class InnovationsButton : public Prototype::BaseWidget {
public:
    static void Describe(Type<InnovationsButton>& type);

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void RefreshInternal() override;

private:
    void OnClicked();

    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Ref<Prototype::BasicButton> _button;
    Ref<SceneObject> _alertTab;
    Ref<SceneObject> _regularTab;
    Injected<UISystem> _uiSystem;
};

} // namespace Velkaro::Kelm
