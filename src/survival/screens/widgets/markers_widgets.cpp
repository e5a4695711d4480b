/*
 * Builds the markers that point to enemies, deposits and reload points, and places them on a panel
 * over the camera's view. A refresh of MarkersWidget asks MarkersWidgetUIModel for a new list of
 * models and spawns one pooled widget for each. On each tick UpdateMarkers projects every model's
 * world position, lets PlaceMarker turn it into a spot and an angle, and hands these to the
 * widget. Which markers exist is therefore settled at a refresh, while position and visibility are
 * read live from the models in between.
 */
#include "survival/screens/widgets/markers_widgets.h"

#include "engine/core/known_cast.h"
#include "engine/core/scratch_list.h"
#include "engine/core/slabs.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "presentation/assets/asset_provider.h"
#include "survival/characters/camera/player_camera_controller.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/characters/framework/characters_system.h"
#include "survival/characters/weapons/weapon_ports.h"
#include "survival/economy/deposits/deposits_ports.h"
#include "survival/economy/effects/effect_type.h"
#include "survival/economy/products/products.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Velkaro::Drovane {
namespace {

// The length test must come first, since std::equal is given no end for the text and would read
// past a shorter one. The unsigned char parameters keep std::tolower defined for bytes above 127.
// An empty prefix matches any text.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

// Looks at the first entry alone, the same one whose product supplies the icon of a resource
// marker.
bool HoldsSomething(const IDepositController& deposit) {
    return !deposit.Amounts().empty() && deposit.Amounts().begin()->second > 0;
}

/// A marker's model is made again at every refresh of the markers, which an effect's start and end bring: from the
/// slabs rather than the heap.
template <class T, class... Args>
std::shared_ptr<T> MakeModel(Args&&... args) {
    return std::allocate_shared<T>(Slabs::Allocator<T>(), std::forward<Args>(args)...);
}

} // namespace

// The enemy can go away while its marker is still spawned, so each getter locks it anew and has
// its own answer for a lost one: an empty id, the origin, not visible, no icon.
std::string EnemyMarkerWidgetUIModel::PointerId() const {
    const auto enemy = _enemy.lock();
    return enemy ? std::to_string(enemy->Id()) : std::string();
}

Vec3 EnemyMarkerWidgetUIModel::WorldPosition() const {
    const auto enemy = _enemy.lock();
    return enemy ? enemy->GetPosition(ICharacterPositions::CENTER) : Vec3(0);
}

// An enemy without a brain counts as alive. The same test decides in MarkersWidgetUIModel::Markers
// whether the enemy gets a marker at all; here it hides the marker of one that dies before the
// next refresh.
bool EnemyMarkerWidgetUIModel::ShouldBeVisible() const {
    const auto enemy = _enemy.lock();
    return enemy && !(enemy->Brain() && enemy->Brain()->IsDead());
}

std::shared_ptr<Sprite> EnemyMarkerWidgetUIModel::Icon() const {
    const auto enemy = _enemy.lock();
    const auto settings = CharactersSettings::GetSettings();
    const Character2Template* entry = enemy && settings ? settings->GetCharacterSettings(enemy->GetTag()) : nullptr;
    return entry ? entry->Icon : nullptr;
}

std::string DepositMarkerWidgetUIModel::PointerId() const {
    const auto deposit = _deposit.lock();
    return deposit ? deposit->Id() : std::string();
}

Vec3 DepositMarkerWidgetUIModel::WorldPosition() const {
    const auto deposit = _deposit.lock();
    // A deposit may exist without a transform; its marker then falls back to the origin, as for a
    // deposit that is gone.
    const Transform* transform = deposit ? deposit->DepositTransform() : nullptr;
    return transform ? transform->Position() : Vec3(0);
}

// Asked on every placement, so a deposit that is emptied loses its marker without a refresh and
// regains it when refilled.
bool ResourceDepositMarkerWidgetUIModel::ShouldBeVisible() const {
    const auto deposit = _deposit.lock();
    return deposit && HoldsSomething(*deposit);
}

std::shared_ptr<Sprite> ResourceDepositMarkerWidgetUIModel::Icon() const {
    const auto deposit = _deposit.lock();
    const auto settings = ProductSettings::GetSettings();
    if (!deposit || deposit->Amounts().empty() || !settings)
        return nullptr;
    const ProductSettingsStaticModel* product = settings->GetProductSettings(deposit->Amounts().begin()->first);
    return product ? product->ProductSprite : nullptr;
}

// Depends on the player's current weapon and not on the deposit: the marker shows up when that
// weapon runs out and goes after a reload. With no player or no weapon in hand it stays hidden.
bool AmmoReloadMarkerWidgetUIModel::ShouldBeVisible() const {
    const auto player = _charactersSystem ? _charactersSystem->GetPlayerCharacter() : nullptr;
    const auto* survivor = KnownCast<const IDrovaneCharacterController>(player.get());
    const ICharacterWeapons* weapons = survivor ? survivor->Weapons() : nullptr;
    return weapons && weapons->CurrentWeapon() && !weapons->CurrentWeaponHasAmmo();
}

// All four are optional, so each use below tests for null first; a missing system merely leaves
// out the markers that need it.
void MarkersWidgetUIModel::Describe(Type<MarkersWidgetUIModel>& type) {
    type.InjectOptional<&MarkersWidgetUIModel::_charactersSystem>();
    type.InjectOptional<&MarkersWidgetUIModel::_effectsSystem>();
    type.InjectOptional<&MarkersWidgetUIModel::_depositsSystem>();
    type.InjectOptional<&MarkersWidgetUIModel::_assetProvider>();
}

// Accepts the prefix at the start of the id or right after "deposit_", in any case. For a prefix
// "ammo", both "Ammo_2" and "deposit_ammo_2" match, while "old_ammo" does not. The first test on
// the last line also guarantees that substr starts within the id.
bool MarkersWidgetUIModel::HasIdPrefix(std::string_view id, std::string_view prefix) {
    constexpr std::string_view DEPOSIT = "deposit_";
    if (StartsWithIgnoringCase(id, prefix))
        return true;
    return StartsWithIgnoringCase(id, DEPOSIT) && StartsWithIgnoringCase(id.substr(DEPOSIT.size()), prefix);
}

std::shared_ptr<Sprite> MarkersWidgetUIModel::NamedSprite(std::string_view name) const {
    return _assetProvider
               ? _assetProvider->ProvideResourceByName<Sprite>(std::string(name), false, Core::CleanType::ON_EXIT_SCENE)
               : nullptr;
}

void MarkersWidgetUIModel::Markers(std::vector<std::shared_ptr<IMarkerWidgetUIModel>>& markers) const {
    // Emptied before the early returns, so without a player the caller gets an empty list and not
    // its old contents.
    markers.clear();
    const auto player = _charactersSystem ? _charactersSystem->GetPlayerCharacter() : nullptr;
    if (!player)
        return;
    const bool compass =
        _effectsSystem && _effectsSystem->HasEffectOfType(player->Id(), eEffectType::LEVEL_GOALS_COMPASS);
    // An estimate, not a limit: characters that are not living enemies give no marker, while one
    // deposit can give two, for its contents and as a reload point.
    markers.reserve((compass ? _charactersSystem->Characters().size() : 0) +
                    (_depositsSystem ? _depositsSystem->Deposits().size() : 0));
    if (compass)
        for (const auto& character : _charactersSystem->Characters())
            if (KnownCast<const IDrovaneEnemyCharacterController>(character.get()) &&
                !(character->Brain() && character->Brain()->IsDead()))
                markers.push_back(MakeModel<EnemyMarkerWidgetUIModel>(character));
    if (!_depositsSystem)
        return;
    for (const auto& [id, deposit] : _depositsSystem->Deposits()) {
        if (!deposit)
            continue;
        // Under the compass a warehouse is marked even when empty, and any other deposit only
        // while it holds something. Without the compass only the reload points below remain.
        if (compass) {
            if (HasIdPrefix(id, WAREHOUSE_PREFIX))
                markers.push_back(
                    MakeModel<WarehouseDepositMarkerWidgetUIModel>(deposit, NamedSprite(WAREHOUSE_MARKER_SPRITE)));
            else if (HoldsSomething(*deposit))
                markers.push_back(MakeModel<ResourceDepositMarkerWidgetUIModel>(deposit));
        }
        // Reload points are empty deposits: the compass does not hide their marker.
        if (HasIdPrefix(id, AMMO_RELOAD_PREFIX))
            markers.push_back(MakeModel<AmmoReloadMarkerWidgetUIModel>(deposit, NamedSprite(AMMO_MARKER_SPRITE),
                                                                       _charactersSystem.Get()));
    }
}

void MarkerWidget::Describe(Type<MarkerWidget>& type) {
    type.Field<&MarkerWidget::_offScreenMarker>("offScreenMarker");
    type.Field<&MarkerWidget::_onScreenMarker>("onScreenMarker");
    type.Field<&MarkerWidget::_icon>("icon");
    type.Field<&MarkerWidget::_mark>("mark");
}

void MarkerWidget::SetDataInternal(const std::shared_ptr<IMarkerWidgetUIModel>& model) {
    const std::shared_ptr<Sprite> icon = model ? model->Icon() : nullptr;
    // The icon is read once, when the model is set, unlike visibility; RefreshState relies on this
    // flag instead of asking the model again.
    _hasIcon = icon != nullptr;
    if (_icon)
        _icon->SetSprite(icon);
}

// Runs for each placement, so every switch is compared with the current state first and SetActive
// is called only on a change.
void MarkerWidget::RefreshState(bool isOffScreen) {
    _isOffScreen = isOffScreen;
    const bool visible = HasModel() && Model()->ShouldBeVisible();
    if (Owner().IsActiveSelf() != visible)
        Owner().SetActive(visible);
    // Without a picture the arrow goes alone, rather than with a blank square.
    if (const bool showsIcon = isOffScreen && _hasIcon; _icon && _icon->Owner().IsActiveSelf() != showsIcon)
        _icon->Owner().SetActive(showsIcon);
    if (_offScreenMarker && _offScreenMarker->Owner().IsActiveSelf() != isOffScreen)
        _offScreenMarker->Owner().SetActive(isOffScreen);
    // Equality here means a wrong state, because this part must be active exactly when the marker
    // is not off screen.
    if (_onScreenMarker && _onScreenMarker->Owner().IsActiveSelf() == isOffScreen)
        _onScreenMarker->Owner().SetActive(!isOffScreen);
}

void MarkerWidget::SetRotation(float degrees) {
    if (_offScreenMarker)
        _offScreenMarker->SetLocalEulerAngles(Vec3(0, 0, degrees));
}

void MarkerWidget::SetPosition(Vec2 fromPanelCentre) {
    if (auto* rect = RectTransform::Find(Owner()))
        rect->SetAnchoredPosition(fromPanelCentre);
}

// Takes a viewport point, with x and y from 0 to 1 inside the view and a negative z behind the
// camera, and returns a position measured from the panel's centre. On a panel of 800 by 600, the
// point (0.75, 0.5) in front of the camera lands at (200, 0).
MarkerPlacement PlaceMarker(Vec3 viewport, Vec2 panelSize, float borderOffset) {
    MarkerPlacement placement;
    // The borders themselves, 0 and 1, still count as on screen. There is no upper limit on z, so
    // distance alone does not push a marker off screen.
    placement.offScreen = std::min({viewport.x, viewport.y, viewport.z}) < 0 || std::max(viewport.x, viewport.y) > 1;
    const Vec2 half = panelSize * 0.5f;
    if (!placement.offScreen) {
        placement.position = (Vec2(viewport) - 0.5f) * panelSize;
        return placement;
    }
    Vec2 a = Vec2(viewport) - 0.5f;
    // Behind the camera the projection comes out mirrored; turned back, the arrow points the way to go.
    if (viewport.z < 0)
        a = -a;
    const float length = glm::length(a);
    // Straight below counts for a target with no direction of its own.
    a = length > 1e-5f ? a / length : Vec2(0, -1);
    const auto sign = [](float value) { return value < 0 ? -1.0f : 1.0f; };
    // Stretches the direction until its larger part is 1 or -1, which puts it on the panel's
    // border once multiplied by the half size. The direction has unit length, so the larger part
    // is never zero and the division holds.
    const Vec2 edge =
        std::abs(a.x) > std::abs(a.y) ? Vec2(sign(a.x), a.y / std::abs(a.x)) : Vec2(a.x / std::abs(a.y), sign(a.y));
    // For the viewport point (1.5, 0.75) on an 800 by 600 panel with an offset of 50, the edge is
    // (1, 0.25), or (400, 75) on the panel. Pulled back along the direction it becomes about
    // (351.5, 62.9), and the clamp below brings x to 350.
    const Vec2 position = edge * half - a * borderOffset;
    // The pull back runs along the direction, so it can fall short of the offset on one axis; the
    // clamp makes up the rest. std::clamp needs ordered bounds, so the offset must not exceed half
    // the panel's width or height.
    placement.position = {std::clamp(position.x, borderOffset - half.x, half.x - borderOffset),
                          std::clamp(position.y, borderOffset - half.y, half.y - borderOffset)};
    // An arrow at rotation 0 points up: the angle of straight up is 90 degrees and becomes 0,
    // while a target to the right gives -90.
    placement.rotation = glm::degrees(std::atan2(a.y, a.x)) - 90;
    return placement;
}

void MarkersWidget::Describe(Type<MarkersWidget>& type) {
    type.Field<&MarkersWidget::_markerWidgetsPool>("markerWidgetsPool");
    type.Field<&MarkersWidget::_markersPanel>("markersPanel");
    type.Field<&MarkersWidget::_borderOffset>("borderOffset");
    type.InjectOptional<&MarkersWidget::_cameraController>();
}

void MarkersWidget::InitializeInternal() {
    if (_markerWidgetsPool)
        _markerWidgetsPool->Initialize();
}

void MarkersWidget::DisposeInternal() {
    if (_markerWidgetsPool)
        _markerWidgetsPool->Dispose();
}

void MarkersWidget::Refresh() {
    BaseWidgetOf::Refresh();
    if (!_markerWidgetsPool)
        return;
    // Done before the model is tested, so a widget that has lost its model ends up with no
    // markers. The new ones get their place at the next UpdateMarkers.
    _markerWidgetsPool->DespawnWidgets();
    if (!HasModel())
        return;
    // The models are the widgets' from here; the list keeps its room for the next refresh.
    ScratchList<std::shared_ptr<IMarkerWidgetUIModel>> markers;
    Model()->Markers(*markers);
    for (const std::shared_ptr<IMarkerWidgetUIModel>& marker : *markers)
        _markerWidgetsPool->SpawnWidget(marker);
}

void MarkersWidget::TickInternal(float /*deltaTime*/) {
    UpdateMarkers();
}

void MarkersWidget::UpdateMarkers() {
    const PlayerCameraController* cameraController = _cameraController.Get();
    const Engine::Camera* camera = cameraController ? cameraController->WorldCamera() : nullptr;
    if (!camera || !_markersPanel || !_markerWidgetsPool)
        return;
    const Vec2 panel = _markersPanel->Size();
    // The list is taken out of the member while it is in use, so a nested call would fill a list
    // of its own and not disturb this loop. Handing it back at the end keeps its capacity for the
    // next tick.
    std::vector<MarkerWidget*> placing = std::move(_placing);
    _markerWidgetsPool->CollectWidgets(placing);
    for (MarkerWidget* marker : placing) {
        if (!marker->HasModel())
            continue;
        const MarkerPlacement placement =
            PlaceMarker(camera->WorldToViewportPoint(marker->Model()->WorldPosition()), panel, _borderOffset);
        marker->RefreshState(placement.offScreen);
        marker->SetPosition(placement.position);
        marker->SetRotation(placement.rotation);
    }
    // Cleared so that no pointers to pooled widgets are kept between ticks, when a refresh may
    // despawn them.
    placing.clear();
    _placing = std::move(placing);
}

} // namespace Velkaro::Drovane
