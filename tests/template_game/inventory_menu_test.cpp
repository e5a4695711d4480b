/*
 * Drives the inventory widgets with a simulated finger and checks what the slot widgets show and,
 * after drags, what the model holds. The fixture registers the types before loading the scene that
 * names them, then binds the bag to its inventory, all before a test body runs. `DragItem`
 * presses, moves, releases and lets the engine settle, so the checks after it see the final state.
 * The last test edits the records underneath the widgets to get one removal refused and the next
 * one carried out.
 */
#include "engine/assets/assets.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "model/game_dynamic_model.h"
#include "model/records/item_records.h"
#include "presentation/types.h"
#include "systems/objects/items.h"
#include "template_game/inventory/inventory_menu.h"
#include "template_game/types.h"
#include "tests/engine/support/test_finger.h"
#include "tests/systems/support/systems_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::TemplateGame {
namespace {

// The small game's bag holds five wood in its first slot; its second inventory is another "box".
constexpr const char* BagScene = R"(
- name: Screen
  template: ui/screen
  children:
    - name: Bag
      RectTransform: {anchor: Top, position: [0, -300], size: [800, 200]}
      GridLayout: {cellSize: [180, 180], spacing: 20, columns: 4}
      InventoryWidget:
        draggingItemTransform: ../Dragging
        slotsContainer: .
        slotTemplate: /Templates/Slot
        itemTemplate: /Templates/Item
        itemInfoWidget: ../Info
    - name: Bin
      RectTransform: {anchor: Bottom, position: [0, 200], size: [200, 200]}
      Image: {}
      RemoveItemSlotWidget: {}
    - name: Info
      active: false
      ItemInfoWidget: {nameLabel: Name, typeLabel: Name, categoriesLabel: Name, descriptionLabel: Name}
      children: [{name: Name, Label: {}}]
    - {name: Dragging, RectTransform: {anchor: Fill}}
- name: Templates
  active: false
  children:
    - {name: Slot, RectTransform: {size: [180, 180]}, Image: {}, InventorySlotWidget: {}}
    - name: Item
      RectTransform: {size: [160, 160]}
      Image: {}
      CanvasGroup: {}
      InventoryItemWidget: {icon: Icon, quantityLabel: Quantity}
      children: [{name: Icon, Image: {raycastTarget: false}}, {name: Quantity, Label: {}}]
)";

class InventoryWidgetTest : public testing::Test {
protected:
    InventoryWidgetTest() {
        Core::RegisterPresentationTypes(TypeRegistry::Global());
        RegisterTemplateGameTypes(TypeRegistry::Global());
        // The picture is later looked up as `item_wood`: the file name without folder and
        // extension.
        Assets::Mount("sprites/items/item_wood.svg", R"(<svg width="128" height="128"></svg>)");
        engine.LoadScene(BagScene, LoadMode::Additive, "Bag");
        Bag().SetInventory(engine.Get<Core::IWarehouse<Core::Inventory>>().Find(Testing::SystemsEngine::Inventory));
        Bag().Enable();
        engine.Step();
    }

    InventoryWidget& Bag() { return engine.Find<InventoryWidget>("Bag"); }
    // Fetched afresh on each call, because a smaller inventory destroys trailing slots. A test
    // that keeps one across a refresh needs a `Ref`, which turns false when the object goes.
    SceneObject& SlotObject(int index) { return Bag().SlotWidgets().at(index)->Owner(); }
    Vec2 CenterOf(const SceneObject& object) {
        return Ref(object.GetComponent<RectTransform>())->ScreenRect().Center();
    }

    void DragFirstItemTo(Vec2 point) { DragItem(0, point); }
    void DragItem(int slot, Vec2 point) {
        const Vec2 start = CenterOf(SlotObject(slot));
        finger.Press(start);
        // Ten equal moves add up to the whole way. From slot 0 to slot 2 the centres lie two cells
        // of 180 and two gaps of 20 apart, 400 in layout units, so each move covers 40.
        for (int step = 1; step <= 10; ++step)
            finger.MoveBy((point - start) / 10.0f);
        finger.Release();
        engine.Step();
        // The server's answer to a move brings its inventory, which may only come a few frames later.
        engine.Settle();
    }

    // Declared before `finger`, which is built from it and must be destroyed first.
    Testing::SystemsEngine engine;
    Testing::TestFinger finger{engine};
};

TEST_F(InventoryWidgetTest, AnItemDraggedToAnotherSlotMovesThere) {
    ASSERT_EQ(Bag().SlotWidgets().size(), 4u);
    DragFirstItemTo(CenterOf(SlotObject(2)));
    EXPECT_FALSE(Bag().SlotWidgets()[0]->ItemWidget());
    ASSERT_TRUE(Bag().SlotWidgets()[2]->ItemWidget());
    EXPECT_EQ(Bag().SlotWidgets()[2]->ItemWidget()->GetItem()->Id(), "w1");
    EXPECT_EQ(Bag().GetInventory()->GetItemBySlotPosition(2)->Id(), "w1");

    // Dropped on its own slot it stays; dragged back, it is where it began.
    DragItem(2, CenterOf(SlotObject(2)) + Vec2(20, 0));
    // Moved 20 from the centre, the release point is still inside the slot, whose half width is 90
    // in the layout.
    EXPECT_EQ(Bag().GetInventory()->GetItemBySlotPosition(2)->Id(), "w1");
    EXPECT_EQ(Bag().SlotWidgets()[2]->ItemWidget()->Owner().Parent(), &SlotObject(2));
    DragItem(2, CenterOf(SlotObject(0)));
    ASSERT_TRUE(Bag().SlotWidgets()[0]->ItemWidget());
    EXPECT_FALSE(Bag().SlotWidgets()[2]->ItemWidget());
    EXPECT_EQ(Bag().GetInventory()->GetItemBySlotPosition(0)->Id(), "w1");
}

TEST_F(InventoryWidgetTest, AnItemShowsThePictureOfItsTemplate) {
    const Ref<InventoryItemWidget> wood = Bag().SlotWidgets()[0]->ItemWidget();
    ASSERT_TRUE(wood);
    const Ref<Image> icon = wood->Owner().Find("Icon")->GetComponent<Image>();
    EXPECT_EQ(icon->GetSprite(), Sprite::Find("item_wood"));
    // Two empty sprites would also compare equal, so this makes sure that one was found.
    EXPECT_TRUE(icon->GetSprite());
}

TEST_F(InventoryWidgetTest, ASmallerInventoryDropsTheTrailingSlotsAndShowsOnlyItsOwnItems) {
    // This and the last slot are held as `Ref` before the swap, so that they can tell afterwards
    // whether the objects were destroyed.
    const Ref<InventoryItemWidget> wood = Bag().SlotWidgets()[0]->ItemWidget();
    const Ref<SceneObject> lastSlot = &SlotObject(3);
    Bag().SetInventory(engine.Get<Core::IWarehouse<Core::Inventory>>().Find("box"));
    Bag().Refresh();
    engine.Step();
    ASSERT_EQ(Bag().SlotWidgets().size(), 2u);
    EXPECT_FALSE(lastSlot);
    EXPECT_FALSE(wood);
    EXPECT_FALSE(Bag().SlotWidgets()[0]->ItemWidget());
    ASSERT_TRUE(Bag().SlotWidgets()[1]->ItemWidget());
    EXPECT_EQ(Bag().SlotWidgets()[1]->ItemWidget()->GetItem()->Id(), "w2");
}

TEST_F(InventoryWidgetTest, TheBinKeepsAnItemThatTheItemSystemWillNotRemove) {
    // The slot no longer holds the item, as far as the item system knows: the removal is refused.
    auto& records = engine.Resolve<Core::IGameDynamicModel>().Records();
    // Only the slot record goes; the widget still shows the item, so the drag can start as usual.
    records.inventories.at(Testing::SystemsEngine::Inventory)->RemoveSlot(0);
    const Ref<InventoryItemWidget> wood = Bag().SlotWidgets()[0]->ItemWidget();
    DragFirstItemTo(CenterOf(engine.Find("Bin")));
    ASSERT_TRUE(wood);
    EXPECT_EQ(Bag().SlotWidgets()[0]->ItemWidget(), wood);
    EXPECT_EQ(wood->Owner().Parent(), &SlotObject(0));

    // With `w1` back in slot 0 of the records, the same drag is now accepted, and `wood` still
    // refers to the widget that went back to its slot.
    records.inventories.at(Testing::SystemsEngine::Inventory)->SetSlots({Core::Slot{0, "w1"}});
    DragFirstItemTo(CenterOf(engine.Find("Bin")));
    engine.Step();
    EXPECT_FALSE(wood);
    EXPECT_FALSE(Bag().SlotWidgets()[0]->ItemWidget());
    // The item is gone from the model itself, not merely from its slot.
    EXPECT_EQ(engine.Resolve<Core::IGameDynamicModel>().GetItem("w1"), nullptr);
}

} // namespace
} // namespace Velkaro::TemplateGame
