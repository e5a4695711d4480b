/*
 * Builds the inventory screen in layers: the menu hands an inventory to each of two grids, a grid
 * keeps numbered slots, a slot holds an item widget, and the item widget receives the pointer
 * events. Slots and items also point back up to their grid, through which they reach the
 * inventory, the item system, the dragging layer and the details panel. An item therefore changes
 * place through its slot's SetItem, which keeps these links in step.
 */
#pragma once

#include "engine/core/math.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/fwd.h"
#include "model/data_warehouse.h"
#include "model/fwd.h"
#include "presentation/ui/menu.h"
#include "systems/fwd.h"

namespace Velkaro::TemplateGame {

class InventoryItemWidget;
class InventoryWidget;

/// The name, type, categories and description of one item, until the next press.
class ItemInfoWidget final : public Component {
public:
    static void Describe(Type<ItemInfoWidget>& type);

    // Only stores the item; the labels change at the next Enable.
    void SetItem(std::shared_ptr<Core::Item> shown) { item = std::move(shown); }
    void Enable();
    // Hides the panel but keeps the item, so Enable can show it again.
    void Disable();

private:
    void OnUpdate() override;

    Ref<Label> nameLabel;
    Ref<Label> typeLabel;
    Ref<Label> categoriesLabel;
    Ref<Label> descriptionLabel;
    std::shared_ptr<Core::Item> item;
};

/// A drop target that throws the dropped item away.
class RemoveItemSlotWidget final : public Component {
public:
    static void Describe(Type<RemoveItemSlotWidget>& type);
};

/// One slot of an inventory; it holds an item widget or none.
class InventorySlotWidget final : public Component {
public:
    static void Describe(Type<InventorySlotWidget>& type);

    bool CanStoreItem(const Core::Item& item) const;
    void SetItem(Ref<InventoryItemWidget> newItem);
    // Exchanges the widgets only; the inventories must already have been changed.
    void SwapItems(InventorySlotWidget& otherSlot);
    // The index is the position in the inventory, counted from 0.
    void SetSlotData(InventoryWidget* widget, int slotIndex);
    void Enable() { Owner().SetActive(true); }
    void Disable();

    const Ref<InventoryItemWidget>& ItemWidget() const { return itemWidget; }
    InventoryWidget* GetInventoryWidget() const { return inventoryWidget.Get(); }
    int SlotId() const { return slotId; }

private:
    Ref<InventoryItemWidget> itemWidget;
    Ref<InventoryWidget> inventoryWidget;
    // -1 until SetSlotData gives the slot a position.
    int slotId = -1;
};

/// An item in a slot. Tapped, it shows its details; dragged, it moves, swaps or goes into the bin.
class InventoryItemWidget final : public Component,
                                  public IPointerClickHandler,
                                  public IPointerDownHandler,
                                  public IDragHandler {
public:
    static void Describe(Type<InventoryItemWidget>& type);

    void SetItem(std::shared_ptr<Core::Item> newItem);
    void SetSlot(InventorySlotWidget* newSlot);
    void SetInventoryWidget(InventoryWidget* widget) { _inventoryWidget = widget; }
    void Enable() { Owner().SetActive(true); }
    // Hides the widget for later use, whereas Free destroys its whole object.
    void Disable();
    void Free();
    /// Back into its slot, at its origin.
    void ResetPosition();
    // Reads quantity and picture from the item again; without an item it changes nothing.
    void Refresh();

    const std::shared_ptr<Core::Item>& GetItem() const { return item; }
    InventorySlotWidget* Slot() const { return slot.Get(); }

    void OnPointerClick(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnDisable() override;

    void TrySwapItems(InventorySlotWidget& newSlot);
    void RemoveItem();

    Ref<Image> icon;
    Ref<Label> quantityLabel;
    Ref<RectTransform> _rectTransform;
    Ref<CanvasGroup> _canvasGroup;
    // Where the press landed in the item's own space; written on pointer down and read by each
    // drag step.
    Vec2 _pointerOffset{0};
    Ref<InventoryWidget> _inventoryWidget;
    std::shared_ptr<Core::Item> item;
    // The slot the item belongs to, which stays the same during a drag until a drop is accepted.
    Ref<InventorySlotWidget> slot;
};

/// One inventory as a grid of slots.
class InventoryWidget final : public Component {
public:
    static void Describe(Type<InventoryWidget>& type);

    void Enable();
    void Disable() { Owner().SetActive(false); }
    void Refresh() { RefreshSlots(); }
    // Only stores the inventory; the slots show it after the next Enable or Refresh.
    void SetInventory(std::shared_ptr<Core::Inventory> newInventory) { inventory = std::move(newInventory); }

    const std::shared_ptr<Core::Inventory>& GetInventory() const { return inventory; }
    // Valid only after the first Enable, which looks the system up.
    Core::ItemSystem& GetItemSystem() const { return *itemSystem; }
    // The parent of an item while it is dragged, whose space also gives the drag position.
    RectTransform& DraggingLayer() const { return *draggingItemTransform; }
    ItemInfoWidget& ItemInfo() const { return *itemInfoWidget; }
    const std::vector<Ref<InventorySlotWidget>>& SlotWidgets() const { return slotWidgets; }

private:
    void RefreshSlots();

    Ref<RectTransform> draggingItemTransform;
    Ref<SceneObject> slotsContainer;
    // Cloned for each missing slot, so it must carry an InventorySlotWidget.
    Ref<SceneObject> slotTemplate;
    Ref<SceneObject> itemTemplate;
    Ref<ItemInfoWidget> itemInfoWidget;
    // The index in this list equals the slot's number, which RefreshSlots relies on when it adds
    // or drops slots at the end.
    std::vector<Ref<InventorySlotWidget>> slotWidgets;
    // Keeps a later Enable from adding the scene's slots a second time.
    bool _slotsBuilt = false;
    std::shared_ptr<Core::Inventory> inventory;
    Core::ItemSystem* itemSystem = nullptr;
};

/// The player's base inventory and equipment side by side.
class InventoryMenu final : public Core::Menu {
public:
    static void Describe(Type<InventoryMenu>& type);

private:
    void InitializeInternal() override;
    void PreShow() override;
    void OnDisable() override;
    // Showing and hiding add no animation: both sequences are empty.
    Sequence ShowInternal() override { return Tweens::NewSequence(); }
    Sequence HideInternal() override { return Tweens::NewSequence(); }

    std::shared_ptr<Core::Inventory> InventoryOfTemplate(const std::string& templateId) const;

    Ref<InventoryWidget> equipmentWidget;
    Ref<InventoryWidget> inventoryWidget;
    // These pointers are null until InitializeInternal, so PreShow must not run before it.
    Container* _container = nullptr;
    Core::ItemSystem* _itemSystem = nullptr;
    Core::IWarehouse<Core::Inventory>* _inventoryWarehouse = nullptr;
    Core::IGameDynamicModel* _gameDynamicModel = nullptr;
};

} // namespace Velkaro::TemplateGame
