/*
 * Declares a card bound to a zone controller and the listener that hears of its level-ups. The
 * card takes its scene parts and use cases through Describe, reads the zone through its base
 * class, and reports clicks by zone id.
 */
#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/ui/fwd.h"
#include "modules/widgets/base_widget.h"

namespace Velkaro::Kelm {

class IZoneProgressListener {
public:
    virtual ~IZoneProgressListener() = default;
    // Called after the level-up use case has returned, with the id read before it ran.
    virtual void OnZoneLevelUp(const std::string& zoneUniqueId) = 0;
};

/// A card with a zone's level, and a button for the next.
class ZoneProgressWidget : public Prototype::BaseWidgetOf<Ref<KelmZoneController>, IZoneProgressListener> {
public:
    static void Describe(Type<ZoneProgressWidget>& type);

    void OnLevelUpButtonClicked();

protected:
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;
    void RefreshInternal() override;

private:
    Injected<KelmZonesUseCases> _zonesUseCases;
    Ref<Label> _title;
    Ref<Label> _levelLabel;
    Ref<Button> _levelUpButton;
    Ref<Label> _levelUpPriceLabel;
    Ref<Slider> _progressBar;
    Ref<Label> _progressLabel;
    Ref<SceneObject> _unbuiltTab;
    Ref<SceneObject> _builtTab;
    Ref<SceneObject> _maxTab;
};

} // namespace Velkaro::Kelm
