/*
 * Shows inventories as grids of slots and turns taps and drags on the items into item system
 * calls. InventoryMenu::PreShow picks an inventory for each InventoryWidget and enables it, and
 * RefreshSlots then matches slots and item widgets to the data. A drag that ends over a slot or
 * the bin first asks the item system to change the inventory; the widgets follow only when it
 * answers ItemsNone, and otherwise the item returns to its slot. Slot and item widgets refer to
 * each other, and InventorySlotWidget::SetItem sets both sides of that link.
 */
#include "template_game/inventory/inventory_menu.h"

#include "engine/container/container.h"
#include "engine/input/input.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "engine/text/strings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "model/game_dynamic_model.h"
#include "rules/error_codes.h"
#include "systems/items/item_system.h"
#include "systems/objects/items.h"

namespace Velkaro::TemplateGame {

namespace {

/// The mouse, or the first finger.
constexpr int PrimaryPointer = 0;

// Separates the names with a comma and a space: categories A and B give "A, B", a single A gives
// "A", and no categories give an empty text.
std::string JoinedCategories(const Core::Item& item) {
    std::string joined;
    for (const Core::ItemCategory* category : item.Categories())
        joined += (joined.empty() ? "" : ", ") + category->Name();
    return joined;
}

} // namespace

void ItemInfoWidget::Describe(Type<ItemInfoWidget>& type) {
    type.Field<&ItemInfoWidget::nameLabel>("nameLabel");
    type.Field<&ItemInfoWidget::typeLabel>("typeLabel");
    type.Field<&ItemInfoWidget::categoriesLabel>("categoriesLabel");
    type.Field<&ItemInfoWidget::descriptionLabel>("descriptionLabel");
}

// Without an item the panel stays as it was, so SetItem has to come first.
void ItemInfoWidget::Enable() {
    if (!item)
        return;
    Owner().SetActive(true);
    nameLabel->SetText(item->Id());
    typeLabel->SetText(item->Type().Name());
    categoriesLabel->SetText(JoinedCategories(*item));
    descriptionLabel->SetText(item->DescriptionKey());
}

void ItemInfoWidget::Disable() {
    Owner().SetActive(false);
}

// Only the start of a press closes the panel; a finger that is held, moved or lifted leaves it
// open.
void ItemInfoWidget::OnUpdate() {
    for (const Touch& touch : Input::Touches())
        if (touch.id == PrimaryPointer && touch.phase == TouchPhase::Began)
            return Disable();
}

void RemoveItemSlotWidget::Describe(Type<RemoveItemSlotWidget>&) {}

void InventorySlotWidget::Describe(Type<InventorySlotWidget>&) {}

// A slot that belongs to no widget, or whose widget has no inventory, takes nothing. Otherwise the
// inventory decides, by slot and item.
bool InventorySlotWidget::CanStoreItem(const Core::Item& item) const {
    return inventoryWidget && inventoryWidget->GetInventory() &&
           inventoryWidget->GetInventory()->IsValidSlot(slotId, item);
}

// Makes the new widget point back here and moves it under this slot. The widget that was here
// before is not told, so the caller has to place or free it.
void InventorySlotWidget::SetItem(Ref<InventoryItemWidget> newItem) {
    itemWidget = std::move(newItem);
    if (!itemWidget)
        return;
    itemWidget->SetInventoryWidget(inventoryWidget.Get());
    itemWidget->SetSlot(this);
}

void InventorySlotWidget::SwapItems(InventorySlotWidget& otherSlot) {
    // Kept in a copy, because the next line overwrites itemWidget and the other slot still needs
    // the old one.
    const Ref<InventoryItemWidget> mine = itemWidget;
    SetItem(otherSlot.itemWidget);
    otherSlot.SetItem(mine);
}

// An item already in the slot is given the same inventory widget, so the two do not drift apart.
void InventorySlotWidget::SetSlotData(InventoryWidget* widget, int slotIndex) {
    inventoryWidget = widget;
    slotId = slotIndex;
    if (itemWidget)
        itemWidget->SetInventoryWidget(widget);
}

void InventorySlotWidget::Disable() {
    Owner().SetActive(false);
    // Runs while itemWidget is still set, so the item loses its inventory widget as well; -1 marks
    // a slot without a position.
    SetSlotData(nullptr, -1);
    itemWidget = nullptr;
}

void InventoryItemWidget::Describe(Type<InventoryItemWidget>& type) {
    type.Field<&InventoryItemWidget::icon>("icon");
    type.Field<&InventoryItemWidget::quantityLabel>("quantityLabel");
}

void InventoryItemWidget::OnCreate() {
    _rectTransform = GetComponent<RectTransform>();
    _canvasGroup = GetComponent<CanvasGroup>();
}

// Both references have to be given again after a disable: RefreshSlots sets the item, and the
// slot's SetItem sets the inventory widget.
void InventoryItemWidget::OnDisable() {
    item = nullptr;
    _inventoryWidget = nullptr;
}

void InventoryItemWidget::SetItem(std::shared_ptr<Core::Item> newItem) {
    item = std::move(newItem);
    Refresh();
}

void InventoryItemWidget::Refresh() {
    if (!item)
        return;
    quantityLabel->SetText(std::to_string(item->Quantity()));
    // An item without a picture of its own keeps the one of the widget's template.
    if (std::shared_ptr<Sprite> picture = Sprite::Find("item_" + Strings::ToLower(item->TemplateId())))
        icon->SetSprite(std::move(picture));
}

// Also moves the widget in the scene, since ResetPosition puts it under the new slot.
void InventoryItemWidget::SetSlot(InventorySlotWidget* newSlot) {
    slot = newSlot;
    ResetPosition();
}

void InventoryItemWidget::Disable() {
    Owner().SetActive(false);
    item = nullptr;
}

void InventoryItemWidget::Free() {
    Destroy(&Owner());
}

void InventoryItemWidget::ResetPosition() {
    if (!slot)
        return;
    // A drag leaves the widget under the dragging layer, so the parent has to be restored before
    // the position, which is relative to it.
    Owner().SetParent(&slot->Owner(), Keep::LocalPose);
    GetTransform().SetLocalScale(Vec3(1));
    _rectTransform->SetAnchoredPosition(Vec2(0));
}

// The end of a drag does not count as a tap, and a widget outside an inventory has no panel to
// open.
void InventoryItemWidget::OnPointerClick(PointerEvent& event) {
    if (event.pointerId != PrimaryPointer || event.dragging || !_inventoryWidget)
        return;
    ItemInfoWidget& info = _inventoryWidget->ItemInfo();
    info.SetItem(item);
    info.Enable();
}

// Remembers where inside the item it was gripped, so that OnDrag can keep that point under the
// pointer.
void InventoryItemWidget::OnPointerDown(PointerEvent& event) {
    if (event.pointerId == PrimaryPointer)
        _pointerOffset = _rectTransform->ScreenToLocal(event.position);
}

void InventoryItemWidget::OnDrag(PointerEvent& event) {
    if (event.pointerId != PrimaryPointer || !_inventoryWidget)
        return;
    RectTransform& layer = _inventoryWidget->DraggingLayer();
    Owner().SetAsLastSibling();
    // The dragging layer takes the item out of its slot while slot still names the place to return
    // to.
    Owner().SetParent(&layer.Owner(), Keep::WorldPose);
    // While dragged, the item must not catch the raycast itself, or OnEndDrag would find it
    // instead of the slot or bin beneath.
    _canvasGroup->SetBlocksRaycasts(false);
    // With a grip of (10, 5) and the pointer at (200, 100) in the layer, the item is placed at
    // (190, 95).
    _rectTransform->SetAnchoredPosition(layer.ScreenToLocal(event.position) - _pointerOffset);
}

// Tries a slot that accepts the item first, then the bin; a drop anywhere else sends the item
// back.
void InventoryItemWidget::OnEndDrag(PointerEvent& event) {
    if (event.pointerId != PrimaryPointer)
        return;
    _canvasGroup->SetBlocksRaycasts(true);
    const SceneObject* under = event.hit.object.Get();
    // The hit may be a child of the slot, such as the item lying in it, so the search goes up
    // through the parents.
    InventorySlotWidget* target = under ? under->GetComponentInParent<InventorySlotWidget>() : nullptr;
    if (target && item && target->CanStoreItem(*item))
        return TrySwapItems(*target);
    if (under && under->GetComponentInParent<RemoveItemSlotWidget>())
        return RemoveItem();
    ResetPosition();
}

void InventoryItemWidget::TrySwapItems(InventorySlotWidget& newSlot) {
    // Taken now, because SetItem on the new slot changes this widget's slot, and the old one must
    // still be emptied afterwards.
    InventorySlotWidget& source = *slot;
    const Ref<InventoryItemWidget>& occupant = newSlot.ItemWidget();
    // Dropped on its own slot, the item just snaps back and the item system is not asked.
    if (occupant && occupant->GetItem() == item)
        return ResetPosition();

    InventoryWidget& sourceWidget = *source.GetInventoryWidget();
    InventoryWidget& targetWidget = *newSlot.GetInventoryWidget();
    // The two inventories may differ, as when an item goes from the base inventory to the
    // equipment, so each slot is named together with its inventory.
    const int code = sourceWidget.GetItemSystem().MoveOrSwap(sourceWidget.GetInventory()->Id(), source.SlotId(),
                                                             targetWidget.GetInventory()->Id(), newSlot.SlotId());
    if (code != Core::ErrorCodes::ItemsNone)
        return ResetPosition();
    if (occupant) {
        source.SwapItems(newSlot);
    } else {
        newSlot.SetItem(this);
        // Clears only the old slot's reference; the widget itself already sits in the new slot.
        source.SetItem(nullptr);
    }
}

// Throws away the whole stack: an item with quantity 5 is removed with a count of 5.
void InventoryItemWidget::RemoveItem() {
    InventorySlotWidget& source = *slot;
    InventoryWidget& widget = *source.GetInventoryWidget();
    const int code = widget.GetItemSystem().Remove(widget.GetInventory()->Id(), source.SlotId(), item->Quantity());
    // A refused removal leaves the item where it was.
    if (code != Core::ErrorCodes::ItemsNone)
        return ResetPosition();
    // The slot lets go of the widget before it is destroyed, so that it does not keep a reference
    // to it.
    source.SetItem(nullptr);
    Free();
}

void InventoryWidget::Describe(Type<InventoryWidget>& type) {
    type.Field<&InventoryWidget::draggingItemTransform>("draggingItemTransform");
    type.Field<&InventoryWidget::slotsContainer>("slotsContainer");
    type.Field<&InventoryWidget::slotTemplate>("slotTemplate");
    type.Field<&InventoryWidget::itemTemplate>("itemTemplate");
    type.Field<&InventoryWidget::itemInfoWidget>("itemInfoWidget");
}

void InventoryWidget::Enable() {
    Owner().SetActive(true);
    // Runs on the first Enable only. Slots already placed in the scene are numbered from 0 in
    // child order; children without a slot component are skipped and use up no number.
    if (!std::exchange(_slotsBuilt, true)) {
        itemSystem = Scenes::Active().GetContainer().TryResolve<Core::ItemSystem>();
        int index = 0;
        for (SceneObject* child : slotsContainer->Children())
            if (InventorySlotWidget* slot = child->GetComponent<InventorySlotWidget>()) {
                slot->SetSlotData(this, index++);
                slotWidgets.emplace_back(slot);
            }
    }
    itemInfoWidget->Disable();
    RefreshSlots();
}

// Fits the number of slots to the inventory's size, then fills or empties each one, reusing the
// widgets it can. With no inventory set, the slots stay as they are.
void InventoryWidget::RefreshSlots() {
    if (!inventory)
        return;
    const int size = inventory->Size();
    // Surplus slots go from the end, so the rest keep their numbers: with 24 slots and a size of
    // 20, slots 23 down to 20 are destroyed.
    while (static_cast<int>(slotWidgets.size()) > size) {
        const Ref<InventorySlotWidget> slot = slotWidgets.back();
        slotWidgets.pop_back();
        if (!slot)
            continue;
        if (const Ref<InventoryItemWidget>& item = slot->ItemWidget())
            item->Free();
        slot->Disable();
        Destroy(&slot->Owner());
    }
    // Missing slots are added at the end: with 16 slots and a size of 20, the new ones get the
    // numbers 16 to 19.
    for (int index = static_cast<int>(slotWidgets.size()); index < size; ++index) {
        SceneObject& object = Instantiate(*slotTemplate, &*slotsContainer, Keep::LocalPose);
        object.GetTransform().SetLocalScale(Vec3(1));
        InventorySlotWidget& slot = *Ref<InventorySlotWidget>(object.GetComponent<InventorySlotWidget>());
        slot.SetSlotData(this, index);
        slotWidgets.emplace_back(&slot);
    }
    for (int index = 0; index < size; ++index) {
        InventorySlotWidget& slot = *slotWidgets[index];
        Ref<InventoryItemWidget> widget = slot.ItemWidget();
        if (const std::shared_ptr<Core::Item> item = inventory->GetItemBySlotPosition(index)) {
            if (!widget)
                widget = Instantiate(*itemTemplate, &slot.Owner(), Keep::LocalPose).GetComponent<InventoryItemWidget>();
            widget->Enable();
            widget->SetItem(item);
            widget->Refresh();
        } else if (widget) {
            // The inventory has nothing at this position any more; the null widget then empties
            // the slot below.
            widget->Free();
            widget = nullptr;
        }
        slot.SetItem(widget);
        slot.Enable();
    }
}

void InventoryMenu::Describe(Type<InventoryMenu>& type) {
    type.Base<Core::Menu>();
    type.Field<&InventoryMenu::equipmentWidget>("equipmentWidget");
    type.Field<&InventoryMenu::inventoryWidget>("inventoryWidget");
}

void InventoryMenu::InitializeInternal() {
    _container = &Scenes::Active().GetContainer();
    _itemSystem = &_container->Resolve<Core::ItemSystem>();
    _inventoryWarehouse = &_container->Resolve<Core::IWarehouse<Core::Inventory>>();
    _gameDynamicModel = &_container->Resolve<Core::IGameDynamicModel>();
}

// The inventories are set before Enable, because Enable fills the slots from them.
void InventoryMenu::PreShow() {
    inventoryWidget->SetInventory(InventoryOfTemplate("PLAYERBASE"));
    equipmentWidget->SetInventory(InventoryOfTemplate("EQUIPMENT"));
    inventoryWidget->Enable();
    equipmentWidget->Enable();
}

void InventoryMenu::OnDisable() {
    if (inventoryWidget)
        inventoryWidget->Disable();
    if (equipmentWidget)
        equipmentWidget->Disable();
}

// Returns the inventory of the first record with this template, or null when there is none. The
// records give the id, and the warehouse gives the live object.
std::shared_ptr<Core::Inventory> InventoryMenu::InventoryOfTemplate(const std::string& templateId) const {
    for (const auto& [id, record] : _gameDynamicModel->Records().inventories)
        if (record && record->templateId == templateId)
            return _inventoryWarehouse->Find(id);
    return nullptr;
}

} // namespace Velkaro::TemplateGame
