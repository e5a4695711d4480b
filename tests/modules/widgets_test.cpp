/*
 * Builds widgets from scenes written as text and checks the calls they make, the objects they show
 * and how they answer a finger. The small classes at the top are the concrete widgets that the
 * templates need, and they write what happens to them into a diary or a counter. Templates are
 * mounted before the scene that names them is loaded. After that a test initializes or refreshes
 * the widget, lets the engine run where layout, motion or destruction takes time, and then looks
 * at the result.
 */
#include "engine/assets/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "modules/tree/sample_tree.h"
#include "modules/widgets/pagination.h"
#include "modules/widgets/state_widgets.h"
#include "modules/widgets/timed_job_view.h"
#include "tests/engine/support/test_finger.h"
#include "tests/modules/support/module_services.h"

#include <gmock/gmock.h>

namespace Velkaro::Prototype {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The scene below has no face for `Asleep`, so choosing it exercises the missing state.
VELKARO_ENUM(Mood, Calm, Angry, Asleep);
using MoodModel = std::shared_ptr<Mood>;

struct Diary : Object {
    // Empties the diary, so that each check sees only what came after the one before.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
};

class Face : public StateWidget<Mood, MoodModel, Diary> {
    // The object's name decides the state, so one class serves for each mood, and a face has to be
    // named after a value of the enum.
    Mood State() const override { return *ParseEnum<Mood>(Name()); }
    void OnStateEnter() override { Note("enter"); }
    void OnStateExit() override { Note("exit"); }
    void RefreshInternal() override { Note("refresh"); }
    void TickInternal(float) override { Note("tick"); }
    void Note(std::string_view what) { Listener()->lines.push_back(fmt::format("{} {}", what, Name())); }
};

class Head : public WidgetWithStates<Mood, Face, MoodModel, Diary> {
    // Follows the model, so changing the shared mood in place is enough for the next refresh to
    // switch faces.
    Mood GetCurrentState() const override { return *Model(); }
    void OnStateChangedInternal(Face*, Face*) override { Listener()->lines.push_back("changed"); }
};

class Line : public BaseWidgetOf<int> {
public:
    // Up on subscribing and down on unsubscribing: 1 means subscribed once, 0 means the two are
    // balanced.
    int listeners = 0;

private:
    void SubscribeToEventsInternal() override { ++listeners; }
    void UnSubscribeToEventsInternal() override { --listeners; }
};

class OddMark : public BaseWidgetState {
    // The cast to a reference throws for another kind of widget, so this mark belongs under a
    // `Line`.
    bool ShouldBeActive(BaseWidget& widget) override { return dynamic_cast<Line&>(widget).Model() % 2 == 1; }
    void Refresh(BaseWidget&) override {}
};

class Lines : public WidgetPool<Line> {};

class Page : public Component, public IPaginationScrollElementHandler {
    void OnScroll() override {}
    void OnSelect() override {}
};

class WidgetsTest : public testing::Test {
protected:
    Testing::ModulesEngine engine{[](TypeRegistry& types) { types.Add<Face, Head, Line, OddMark, Lines, Page>(); }};
    Testing::TestFinger finger{engine};
};

TEST_F(WidgetsTest, AWidgetWithStatesShowsAndTicksOneOfThem) {
    engine.LoadScene("- {name: Head, Head: {}, children: [{name: Calm, Face: {}}, {name: Angry, Face: {}}]}");
    Head& head = engine.Find<Head>("Head");
    Diary diary;
    const auto mood = std::make_shared<Mood>(Mood::Calm);
    head.SetState(Mood::Calm);
    head.Initialize();
    head.SetListener(&diary);
    head.Refresh();
    // Neither the early `SetState` nor a refresh without data may reach a face.
    EXPECT_THAT(diary.Take(), IsEmpty());

    head.SetData(mood);
    head.Refresh();
    head.Refresh();
    head.Tick(1);
    // The first refresh enters the state, refreshes it and then reports the change. The second
    // finds the same mood and only refreshes. The tick reaches the shown face alone.
    EXPECT_THAT(diary.Take(), ElementsAre("enter Calm", "refresh Calm", "changed", "refresh Calm", "tick Calm"));
    EXPECT_FALSE(engine.Find("Angry").IsActiveSelf());

    *mood = Mood::Angry;
    head.Refresh();
    // The old face is left before the new one is entered, and the change is reported once the new
    // one has been refreshed.
    EXPECT_THAT(diary.Take(), ElementsAre("exit Calm", "enter Angry", "refresh Angry", "changed"));

    head.SetState(Mood::Asleep);
    head.Owner().SetActive(false);
    head.Owner().SetActive(true);
    head.Refresh();
    // No exit is noted for the failed `Asleep` or for switching the head off and on; the refresh
    // takes the mood from the model and enters `Angry` afresh.
    EXPECT_THAT(diary.Take(), ElementsAre("enter Angry", "refresh Angry", "changed"));
    EXPECT_THAT(engine.log.Take(LogLevel::Error), ElementsAre("WidgetWithStates Head has not been initialized",
                                                              "State with name Asleep could not be found"));
}

TEST_F(WidgetsTest, APoolGrowsReusesItsWidgetsInOrderAndDestroysThemAtTheEnd) {
    Assets::Mount("shared/line.yaml", "{name: Line, Line: {}, children: [{name: Odd, OddMark: {}}]}");
    engine.LoadScene("- {name: List, Lines: {template: '@line'}}");
    Lines& list = engine.Find<Lines>("List");
    list.Initialize();
    // The pool has three spares ready, but they are inactive, so the search for a `Line` passes
    // over them.
    EXPECT_EQ(list.Owner().Children().size(), 3u);
    EXPECT_FALSE(list.Owner().GetComponentInChildren<Line>());

    list.SpawnWidgets(3);
    // Adds to the three that are out. Five are more than the spares, so the pool has to grow.
    list.SpawnWidgets(2);
    list.RefreshWidgets();
    const std::vector<Line*> five = list.Widgets();
    EXPECT_EQ(five, list.Owner().GetComponentsInChildren<Line>());
    // Each call numbers its models from 0, so the five hold 0, 1, 2, 0, 1. The last is 1, and two
    // of them are odd, which gives two active marks.
    EXPECT_EQ(five[4]->Model(), 1);
    EXPECT_EQ(five[4]->listeners, 1);
    EXPECT_EQ(list.Owner().GetComponentsInChildren<OddMark>().size(), 2u);

    // One widget goes back ahead of the others, yet the next two spawned must again be the first
    // two in the hierarchy.
    list.DespawnWidget(*five[0]);
    list.DespawnWidgets();
    list.SpawnWidgets(2);
    EXPECT_THAT(list.Owner().GetComponentsInChildren<Line>(), ElementsAre(five[0], five[1]));
    EXPECT_EQ(five[4]->listeners, 0);

    // A Ref turns empty when its object is destroyed, which a plain pointer could not show. The
    // step below lets the destruction take place.
    const Ref<Line> first = five[0];
    list.Dispose();
    engine.Step();
    EXPECT_FALSE(first);
    EXPECT_THAT(list.Owner().Children(), IsEmpty());
}

class PaginationTest : public WidgetsTest {
protected:
    void Load(int pageCount) {
        Assets::Mount("shared/dot.yaml", "{name: Dot, RectTransform: {}, Image: {}}");
        std::string pages;
        for (int page = 0; page < pageCount; ++page)
            pages += "{name: Page, Page: {}}, ";
        // Doubled braces come out single. The two plain pairs take the content's width and the
        // pages: five pages make 5000 units behind a view of 1000.
        engine.LoadScene(fmt::format(R"(
- name: Screen
  RectTransform: {{}}
  Canvas: {{}}
  children:
    - name: Pages
      RectTransform: {{size: [1000, 600]}}
      HitArea: {{}}
      ScrollView: {{content: Content, horizontal: true, vertical: false}}
      PaginationScroll: {{scrollRect: ., content: Content, paginationDotsWidget: ../Dots}}
      children: [{{name: Content, RectTransform: {{anchor: Left, size: [{}, 600]}}, CanvasGroup: {{}}, children: [{}]}}]
    - name: Dots
      RectTransform: {{anchor: Top}}
      PaginationDotsWidget: {{container: ., dotTemplate: '@dot', selectedColor: '#FF0000'}}
)",
                                     pageCount * 1000, pages));
        engine.Find<PaginationScroll>("Pages").Refresh();
        engine.Run(0.5);
    }

    float PositionAfterDragging(float pixels) {
        finger.Press("Pages");
        finger.MoveBy({pixels, 0}, 5);
        finger.Release();
        // The scroll still moves after the release; the position is read once it has had time to
        // settle.
        engine.Run(1);
        return engine.Find<ScrollView>("Pages").HorizontalNormalizedPosition();
    }
};

TEST_F(PaginationTest, ALongDragTurnsAPageAndAShortOneSpringsBack) {
    Load(5);
    EXPECT_NEAR(PositionAfterDragging(300), 0, 0.001);
    // Five pages leave four turns between 0 and 1, so the second page is at 0.25. A drag of 300 of
    // the 1000 units turns the page, while 100 falls back to the page it began on. The first drag
    // went right from the first page, where there is nothing to turn to.
    EXPECT_NEAR(PositionAfterDragging(-300), 0.25, 0.001);
    EXPECT_NEAR(PositionAfterDragging(-100), 0.25, 0.001);
    const auto dots = engine.Find("Dots").GetComponentsInChildren<Image>();
    ASSERT_EQ(dots.size(), 5u);
    // On the second page only the second dot has the selected colour.
    EXPECT_EQ(dots[0]->GetColor(), Color());
    EXPECT_EQ(dots[1]->GetColor(), (Color{1, 0, 0}));
}

TEST_F(PaginationTest, ASinglePageStaysInPlace) {
    Load(1);
    PositionAfterDragging(-300);
    // One page fills the view and leaves no range to scroll, so the centres on the screen are
    // compared instead of the normalized position.
    EXPECT_NEAR(finger.CenterOf("Content").x, finger.CenterOf("Pages").x, 0.5);
}

struct NodeClicks : Object, ITreeNodeWidgetEventsListener {
    void OnNodeClicked(const TreeNode& model) override { ids.push_back(model->Id()); }
    std::vector<std::string> ids;
};

TEST_F(WidgetsTest, ATreeLaysOutRowsFansOutItsLinesAndCanBeRebuilt) {
    Assets::Mount("shared/node.yaml", "{template: ui/button, RectTransform: {size: [200, 100]}, "
                                      "TestTreeNodeWidget: {title: Body/Caption, button: .}}");
    Assets::Mount("shared/row.yaml", "{name: Row, RectTransform: {size: [400, 100]}, RowLayout: {}, "
                                     "TestTreeRowWidgetPool: {template: '@node'}}");
    Assets::Mount("shared/piece.yaml", "{name: Piece, RectTransform: {}, Image: {raycastTarget: false}}");
    engine.LoadScene(R"(
- name: Screen
  RectTransform: {}
  Canvas: {}
  CanvasScaler: {reference: [540, 960]}
  children:
    - {name: Lines, TreeNodeLinesPool: {lineSegmentTemplate: '@piece', connectorType: VerticalThenHorizontal}}
    - name: Tree
      RectTransform: {size: [400, 600]}
      ColumnLayout: {spacing: 100}
      TestTreeWidget: {template: '@row', line: ../Lines}
)");
    const auto node = [](std::string id, int row, bool unlocked, std::vector<std::string> needs) {
        return std::make_shared<TestTreeNodeWidgetModel>(id, row, unlocked, needs);
    };
    TreeWidget& tree = engine.Find<TreeWidget>("Tree");
    NodeClicks clicks;
    tree.Initialize();
    tree.SetListener(&clicks);
    for (int round = 0; round < 2; ++round) {
        // In the second round this clears the first tree. Rows or lines left over from it would
        // spoil the counts below.
        tree.DespawnWidgets();
        // The axe comes before the nodes it needs, so the order of the list must not matter. One
        // need names no node, and the last node's row is negative.
        tree.GenerateTree({node("axe", 2, false, {"wood", "stone", "unknown"}), node("wood", 0, true, {}),
                           node("stone", 0, false, {}), node("hidden", -1, true, {})});
        engine.Step(2);
    }
    // Rows 0 and 2 have nodes. The empty row 1 and the node in row -1 get no row widget.
    ASSERT_EQ(tree.Widgets().size(), 2u);

    // Each line runs down, across and down again; of the three places on the axe, the unknown node's stays free.
    const Vec2 axe = RectTransform::Of(*tree.Widgets()[1]->Widgets()[0]).ScreenRect().Center();
    const auto pieces = engine.Find("Lines").GetComponentsInChildren<Image>();
    // Two known needs with three pieces each: 0 to 2 are the line from wood, 3 to 5 the one from
    // stone.
    ASSERT_EQ(pieces.size(), 6u);
    // Rows 100 high with a spacing of 100 have their centres 200 apart. The first piece covers 0.8
    // of that and 4 more, so 164.
    EXPECT_NEAR(pieces[0]->GetRectTransform().Size().y, 0.8 * 200 + 4, 0.01);
    // The wood's line arrives 100 left of the axe's centre, the stone's at the centre itself.
    EXPECT_NEAR(pieces[2]->GetTransform().Position().x, axe.x - 2 * 50, 0.01);
    EXPECT_NEAR(pieces[5]->GetTransform().Position().x, axe.x, 0.01);
    // The colour follows the needed node: wood is unlocked and keeps the default, stone is locked
    // and gets the darker one.
    EXPECT_EQ(pieces[0]->GetColor(), Color());
    EXPECT_EQ(pieces[3]->GetColor().r, 0.5f);

    finger.Tap(axe);
    EXPECT_THAT(clicks.ids, ElementsAre("axe"));
}

TEST_F(WidgetsTest, ATimedJobsRingRunsDownAndGoes) {
    struct Job : TimedJobView::IDataProvider {
        // Falls from 1 to 0 in the first second and goes below 0 after it.
        float Progress() const override { return 1 - static_cast<float>(Time::Now()); }
        Vec3 Position() const override { return {1, 2, 3}; }
    };
    engine.LoadScene("- {name: Ring, RectTransform: {}, Image: {}, TimedJobView: {fillImage: .}}");
    const Ref<TimedJobView> ring = &engine.Find<TimedJobView>("Ring");
    ring->SetData(std::make_shared<Job>());
    engine.Run(0.5);
    EXPECT_EQ(ring->GetTransform().Position(), Vec3(1, 2, 3));
    EXPECT_NEAR(ring->GetComponent<Image>()->FillAmount(), 0.5, 0.05);
    // At 1.1 seconds the progress is about -0.1, and the ring has destroyed its own object.
    engine.Run(0.6);
    EXPECT_FALSE(ring);
}

} // namespace
} // namespace Velkaro::Prototype
