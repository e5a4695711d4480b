#pragma once

#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/ui/fwd.h"
#include "modules/widgets/base_widget.h"
#include "modules/widgets/widget_pool.h"

#include <memory>
#include <string>
#include <vector>

namespace Velkaro::Core {
class IAssetProvider;
}

namespace Velkaro::Drovane {

class ICharacterController;
class ICharactersSystem;
class IDepositController;
class IDepositsSystem;
class IEffectsSystem;
class PlayerCameraController;

/// One thing in the level that the heads-up display points at, read live.
class IMarkerWidgetUIModel {
public:
    virtual ~IMarkerWidgetUIModel() = default;

    virtual std::string PointerId() const = 0;
    virtual Vec3 WorldPosition() const = 0;
    virtual bool ShouldBeVisible() const = 0;
    virtual std::shared_ptr<Sprite> Icon() const = 0;
};

/// A living enemy, at its centre.
class EnemyMarkerWidgetUIModel final : public IMarkerWidgetUIModel {
public:
    explicit EnemyMarkerWidgetUIModel(std::weak_ptr<ICharacterController> enemy) : _enemy(std::move(enemy)) {}

    std::string PointerId() const override;
    Vec3 WorldPosition() const override;
    bool ShouldBeVisible() const override;
    /// Its kind's icon in the characters' settings.
    std::shared_ptr<Sprite> Icon() const override;

private:
    std::weak_ptr<ICharacterController> _enemy;
};

/// The base of the markers over a deposit: its id and where it stands.
class DepositMarkerWidgetUIModel : public IMarkerWidgetUIModel {
public:
    explicit DepositMarkerWidgetUIModel(std::weak_ptr<IDepositController> deposit) : _deposit(std::move(deposit)) {}

    std::string PointerId() const override;
    Vec3 WorldPosition() const override;

protected:
    std::weak_ptr<IDepositController> _deposit;
};

/// A deposit that still holds something, with its first product's picture.
class ResourceDepositMarkerWidgetUIModel final : public DepositMarkerWidgetUIModel {
public:
    explicit ResourceDepositMarkerWidgetUIModel(std::weak_ptr<IDepositController> deposit)
        : DepositMarkerWidgetUIModel(std::move(deposit)) {}

    bool ShouldBeVisible() const override;
    /// The product settings' picture of the first product held.
    std::shared_ptr<Sprite> Icon() const override;
};

/// A reload point, shown while the weapon in hand is empty.
class AmmoReloadMarkerWidgetUIModel final : public DepositMarkerWidgetUIModel {
public:
    AmmoReloadMarkerWidgetUIModel(std::weak_ptr<IDepositController> deposit, std::shared_ptr<Sprite> icon,
                                  const ICharactersSystem* charactersSystem)
        : DepositMarkerWidgetUIModel(std::move(deposit)), _icon(std::move(icon)), _charactersSystem(charactersSystem) {}

    bool ShouldBeVisible() const override;
    std::shared_ptr<Sprite> Icon() const override { return _icon; }

private:
    std::shared_ptr<Sprite> _icon;
    const ICharactersSystem* _charactersSystem;
};

class WarehouseDepositMarkerWidgetUIModel final : public DepositMarkerWidgetUIModel {
public:
    WarehouseDepositMarkerWidgetUIModel(std::weak_ptr<IDepositController> deposit, std::shared_ptr<Sprite> icon)
        : DepositMarkerWidgetUIModel(std::move(deposit)), _icon(std::move(icon)) {}

    bool ShouldBeVisible() const override { return !_deposit.expired(); }
    std::shared_ptr<Sprite> Icon() const override { return _icon; }

private:
    std::shared_ptr<Sprite> _icon;
};

/// Which things get markers, decided anew at each call.
class IMarkersWidgetUIModel {
public:
    virtual ~IMarkersWidgetUIModel() = default;

    /// Into a list of the caller's, emptied first.
    virtual void Markers(std::vector<std::shared_ptr<IMarkerWidgetUIModel>>& markers) const = 0;
};

/// Reload points always; with the compass also the living enemies, the warehouses and the deposits that hold
/// something. Ids match their prefix with or without "deposit_" before it.
class MarkersWidgetUIModel final : public IMarkersWidgetUIModel {
public:
    static constexpr std::string_view AMMO_RELOAD_PREFIX = "ammoreload";
    static constexpr std::string_view WAREHOUSE_PREFIX = "warehouse";
    static constexpr std::string_view AMMO_MARKER_SPRITE = "ammo_marker";
    static constexpr std::string_view WAREHOUSE_MARKER_SPRITE = "warehouse_marker";

    static void Describe(Type<MarkersWidgetUIModel>& type);

    void Markers(std::vector<std::shared_ptr<IMarkerWidgetUIModel>>& markers) const override;

    /// Ignoring case, directly or after "deposit_".
    static bool HasIdPrefix(std::string_view id, std::string_view prefix);

private:
    std::shared_ptr<Sprite> NamedSprite(std::string_view name) const;

    Injected<ICharactersSystem> _charactersSystem;
    Injected<IEffectsSystem> _effectsSystem;
    Injected<IDepositsSystem> _depositsSystem;
    Injected<Core::IAssetProvider> _assetProvider;
};

/// One marker: on its target while that is in view, else pinned to the panel's edge with an arrow towards it and the
/// target's icon.
class MarkerWidget : public Prototype::BaseWidgetOf<std::shared_ptr<IMarkerWidgetUIModel>> {
public:
    static void Describe(Type<MarkerWidget>& type);

    /// Shown exactly while its model says so.
    void RefreshState(bool isOffScreen);
    void SetRotation(float degrees);
    void SetPosition(Vec2 fromPanelCentre);
    bool IsOffScreen() const { return _isOffScreen; }

private:
    void SetDataInternal(const std::shared_ptr<IMarkerWidgetUIModel>& model) override;

    Ref<RectTransform> _offScreenMarker;
    Ref<RectTransform> _onScreenMarker;
    Ref<Image> _icon;
    Ref<Image> _mark;
    bool _isOffScreen = false;
    bool _hasIcon = false;
};

class MarkerWidgetsPool : public Prototype::WidgetPool<MarkerWidget, std::shared_ptr<IMarkerWidgetUIModel>> {};

/// Where a marker goes for a viewport point (x and y across the view from 0 to 1, z ahead of the camera), from the
/// centre of a panel of that size kept `borderOffset` inside its edges, and the arrow's turn in degrees.
struct MarkerPlacement {
    bool offScreen = false;
    Vec2 position{0};
    float rotation = 0;
};
MarkerPlacement PlaceMarker(Vec3 viewport, Vec2 panelSize, float borderOffset);

/// Points the player at things in the level: reload points, and with the compass the enemies and the deposits.
class MarkersWidget : public Prototype::BaseWidgetOf<std::shared_ptr<IMarkersWidgetUIModel>> {
public:
    static void Describe(Type<MarkersWidget>& type);

    /// Rebuilds the markers from the model.
    void Refresh() override;
    const MarkerWidgetsPool* Pool() const { return _markerWidgetsPool.Get(); }

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void TickInternal(float deltaTime) override;
    void UpdateMarkers();

    Ref<MarkerWidgetsPool> _markerWidgetsPool;
    Ref<RectTransform> _markersPanel;
    float _borderOffset = 50;
    /// The markers that a tick places, in a list that keeps its room.
    std::vector<MarkerWidget*> _placing;
    Injected<PlayerCameraController> _cameraController;
};

} // namespace Velkaro::Drovane
