#pragma once

#include "city/simulation/features/feature_static_model.h"
#include "city/simulation/features/feature_type.h"
#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "engine/scene/component.h"
#include "kernel/fwd.h"

namespace Velkaro::Kelm {

class CellController;
class WorldFeatureInfoWidget;

class FeaturesUseCases;

/// The feature on a cell. At most one zone draws on it at a time.
class FeatureController : public Component {
public:
    static void Describe(Engine::Type<FeatureController>& type);

    eFeatureType Type() const { return _type; }
    /// Null when the game data has no row for it.
    const FeatureStaticModel* StaticModel() const;

    /// Null while it is free.
    KelmZoneController* BindedZone() const { return _bindedZone.Get(); }
    /// Logs an error, and keeps the binding, when another zone has it.
    void BindZone(KelmZoneController& zone);
    void UnbindZone() { _bindedZone = nullptr; }
    void BindCell(CellController& cell);

    void ShowVisual() { Owner().SetActive(true); }
    void HideVisual() { Owner().SetActive(false); }
    void ShowInfoWidget();
    void HideInfoWidget();

private:
    Routine DespawnInfoWidget();

    eFeatureType _type = eFeatureType::None;
    Ref<KelmZoneController> _bindedZone;
    Ref<CellController> _bindedCell;
    Ref<WorldFeatureInfoWidget> _infoWidget;
    std::string _infoWidgetId;
    RoutineHandle _despawning;
    Injected<FeaturesUseCases> _featuresUseCases;
    Injected<Core::GlobalPoolSystem> _globalPoolSystem;
};

} // namespace Velkaro::Kelm
