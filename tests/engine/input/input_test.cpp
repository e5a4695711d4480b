/*
 * Traces pointer, keyboard and gesture input from the feed through the event system to the
 * handlers on scene objects. A Recorder writes down a word for each event it gets, and the tests
 * compare the whole list, so order and missing events count as much as the events themselves.
 * Gestures are recorded in a separate list, since they are meant for the game and must stay silent
 * when the interface takes a touch. Raw feed calls queue up until the engine steps, while the
 * finger helper is used without a step of its own.
 */
#include "engine/input/event_system.h"
#include "engine/input/gestures.h"
#include "engine/input/input_module.h"
#include "tests/engine/support/test_canvas.h"

namespace Velkaro::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Words = std::vector<std::string>;

struct Recorder : Component,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IDragHandler,
                  ISelectionHandler {
    void OnPointerEnter(PointerEvent&) override { heard.push_back("enter"); }
    void OnPointerExit(PointerEvent&) override { heard.push_back("exit"); }
    void OnPointerDown(PointerEvent&) override { heard.push_back("down"); }
    void OnPointerUp(PointerEvent&) override { heard.push_back("up"); }
    void OnPointerClick(PointerEvent& event) override { heard.push_back(fmt::format("click {}", event.clickCount)); }
    void OnBeginDrag(PointerEvent&) override { heard.push_back("begin"); }
    void OnDrag(PointerEvent&) override { heard.push_back("drag"); }
    void OnEndDrag(PointerEvent&) override { heard.push_back("end"); }
    void OnMove(MoveEvent&) override { heard.push_back("move"); }
    void OnSubmit(InputEvent&) override { heard.push_back("submit"); }

    // Empties the list, so the next check sees just the events since this one.
    Words Take() { return std::exchange(heard, {}); }

    Words heard;
};

class InputTest : public CanvasTest {
protected:
    // Pad has no image itself. The touch hits the child Face, and the events reach the Recorder on
    // its parent.
    Recorder& LoadPad() {
        Load("{name: Pad, RectTransform: {size: 200}, children: [{name: Face, RectTransform: {anchor: Fill}, Image: "
             "{}}]}");
        return engine.Find("Pad").AddComponent<Recorder>();
    }

    void RecordGestures() {
        Gestures& all = Gestures::Current();
        for (const auto& [event, name] : {std::pair{&all.simpleTap, "tap"},
                                          {&all.swipeStart, "start"},
                                          {&all.swipeEnd, "end"},
                                          {&all.pinchEnd, "pinched"}})
            event->Add({Unowned, [this, name](const Gesture&) { gestures.push_back(name); }});
        for (const auto& [event, name] : {std::pair{&all.pinchIn, "in"}, {&all.pinchOut, "out"}})
            event->Add({Unowned, [this, name](const Gesture& gesture) {
                            // The amount goes into the word, so the test checks the size of each
                            // pinch as well as its direction.
                            gestures.push_back(fmt::format("{} {}", name, gesture.deltaPinch));
                        }});
    }

    InputFeed& feed = Runtime::Get<InputFeed>();
    Words gestures;
};

TEST_F(InputTest, ATouchGivesItsEventsInOrderHoweverQuickItIs) {
    Recorder& pad = LoadPad();
    // Both taps are queued before a single frame runs. They must still come out as two full
    // touches, the second counted as a double click.
    for (int tap = 0; tap < 2; ++tap) {
        feed.Press(0, {500, 500});
        feed.Release(0, {500, 500});
    }
    engine.Step(4);
    EXPECT_THAT(pad.Take(),
                ElementsAre("enter", "down", "up", "click 1", "exit", "enter", "down", "up", "click 2", "exit"));

    finger.Press("Pad");
    finger.MoveBy({50, 0});
    // The pad reaches 100 to each side of its centre. The first move stays inside, and the second
    // leaves it, which gives an exit while the drag goes on. No click follows a drag.
    finger.MoveBy({300, 0});
    finger.Release();
    EXPECT_THAT(pad.Take(), ElementsAre("enter", "down", "begin", "drag", "exit", "drag", "up", "end"));
}

TEST_F(InputTest, LosingTheFocusEndsAPressWithoutAClick) {
    Recorder& pad = LoadPad();
    finger.Press("Pad");
    // Ends the press at once with exit and up. The real release afterwards must add nothing.
    engine.GetRuntime().SetFocus(false);
    finger.Release();
    engine.Step();
    EXPECT_THAT(pad.Take(), ElementsAre("enter", "down", "exit", "up"));
}

TEST_F(InputTest, HitsComeFrontToBackAndRespectMasksAndGroups) {
    // Sorted is written first but its sorting order puts it in front; among the others the later
    // one is on top. An alpha of zero doesn't stop hits, whereas the Ghost group hides its child
    // from them. Cut would cover the middle too, but its parent's mask clips it there.
    Load(R"({name: Sorted, Canvas: {overrideSorting: true, sortingOrder: 1}, Image: {}},
            {name: Back, Image: {}},
            {name: Clear, CanvasGroup: {alpha: 0}, Image: {}},
            {name: Ghost, CanvasGroup: {blocksRaycasts: false}, children: [{name: Inside, Image: {}}]},
            {name: Mask, RectTransform: {position: [200, 0]}, RectMask: {}, children: [
              {name: Cut, RectTransform: {size: 900}, Image: {}}]})");
    Words names;
    for (const PointerHit& hit : EventSystem::Current().RaycastAll({500, 500}))
        names.push_back(hit.object->Name());
    EXPECT_THAT(names, ElementsAre("Sorted", "Clear", "Back"));
    EXPECT_EQ(EventSystem::Current().Raycast({700, 500}).object, &engine.Find("Cut"));
}

TEST_F(InputTest, CollidersAndWorldCanvasesAreHitThroughTheCamera) {
    engine.LoadScene(R"(
- {name: Camera, Transform: {position: [0, 0, -10]}, Camera: {}}
- {name: Crate, BoxCollider: {}}
- {name: Sign, template: ui/world_canvas, RectTransform: {position: [0, 3]}, Image: {}})");
    Recorder& crate = engine.Find("Crate").AddComponent<Recorder>();
    finger.Press({500, 500});
    // A collider gets pointer events without counting as interface.
    EXPECT_FALSE(EventSystem::Current().IsPointerOverInterface());
    // One move takes the finger off the crate, so exit comes before the drag begins, unlike on the
    // pad above, where the drag began inside.
    finger.MoveBy({400, 0});
    finger.Release();
    EXPECT_THAT(crate.Take(), ElementsAre("enter", "down", "exit", "begin", "drag", "up", "end"));

    EXPECT_NEAR(finger.CenterOf("Sign").y, 760, 1);
    EXPECT_TRUE(EventSystem::Current().IsOverInterface({500, 760}));
    // 40 above the middle of the sign is already past its edge.
    EXPECT_FALSE(EventSystem::Current().IsOverInterface({500, 800}));
}

TEST_F(InputTest, ASceneCanReplaceTheModule) {
    struct Refuser : InputModule {
        // With no object admitted, the pointer still enters and leaves, but there is no press,
        // drag or click.
        bool Admits(const SceneObject&) const override { return false; }
    };
    Recorder& pad = LoadPad();
    Refuser& module = engine.Add<Refuser>();
    finger.Press("Pad");
    finger.MoveBy({50, 0});
    finger.Release();
    EXPECT_THAT(pad.Take(), ElementsAre("enter", "exit"));

    // Once the replacement is gone, the ordinary behaviour is back without further setup.
    DestroyImmediate(&module.Owner());
    finger.Tap("Pad");
    EXPECT_THAT(pad.Take(), testing::Contains("click 1"));
}

TEST_F(InputTest, AHeldDirectionRepeatsAfterADelay) {
    Recorder& pad = LoadPad();
    // Keys have no position, so their events go to the selected object.
    EventSystem::Current().SetSelected(&pad.Owner());
    feed.PressKey(Key::Right);
    // The press gives one move at once. Nothing is repeated within 0.45 seconds, and two repeats
    // have come by 0.68.
    engine.Run(0.45);
    EXPECT_THAT(pad.Take(), ElementsAre("move"));
    engine.Run(0.23);
    EXPECT_THAT(pad.Take(), ElementsAre("move", "move"));

    feed.ReleaseKey(Key::Right);
    feed.PressKey(Key::Return);
    engine.Step(2);
    EXPECT_THAT(pad.Take(), ElementsAre("submit"));
}

TEST_F(InputTest, TapsSwipesAndPinchesAreToldApart) {
    RecordGestures();
    finger.Tap({100, 100});
    finger.Press({100, 100});
    // The move is spread over four steps but still counts as a single swipe.
    finger.MoveBy({100, 0}, 4);
    TestFinger second(engine, 1);
    // The second finger ends the swipe and starts a pinch. The first is at 200 and this one at
    // 600, so they are 400 apart; moving 30 closer gives "in 30".
    second.Press({600, 100});
    second.MoveBy({-30, 0});
    second.Release();
    finger.Release();
    // A turn of the wheel is a complete pinch of its own, with a start and an end.
    feed.TurnWheel(1);
    engine.Step();
    EXPECT_THAT(gestures, ElementsAre("tap", "start", "end", "in 30", "pinched", "out 150", "pinched"));
}

TEST_F(InputTest, WhatTheInterfaceOrAnOverlayTakesMakesNoGesture) {
    Load("{template: ui/button, Button: {onClick: [{call: SetActive, with: false}]}}");
    RecordGestures();
    // The overlay claims everything left of 100, which takes the first tap. The second lands on
    // the button, so neither is left over for a gesture.
    feed.overlayClaims = {Unowned, [](Vec2 point) { return point.x < 100; }};
    finger.Tap({50, 50});
    finger.Tap("Button");
    EXPECT_FALSE(engine.Find("Button").IsActiveSelf());
    // Still true for the last tap, although the button has hidden itself by now.
    EXPECT_TRUE(EventSystem::Current().IsPointerOverInterface());
    EXPECT_THAT(gestures, IsEmpty());
}

} // namespace
} // namespace Velkaro::Testing
