/*
 * Checks the draw lists that canvases produce: what is in them, in which order, and when they are
 * made again. Screen canvases are read through Draw and world canvases through WorldLists, and the
 * tests look at vertices, colours, covered area and the list's Version, which stays the same while
 * nothing is painted again. Several tests compare a list that was updated step by step with one
 * painted from scratch, which they force by changing the screen's size and back. Many of them go
 * through changes one after another on the same scene, so the order of those changes matters.
 */
#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/reflect/reader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tests/engine/support/test_canvas.h"

namespace Velkaro::Testing {
namespace {

using testing::ElementsAre;
using DrawingTest = CanvasTest;

// Half the length of the cross product of two sides is a triangle's area, whichever way it winds
// and however it stands in space. Overlapping triangles count more than once, so a shape drawn
// twice shows up as too large a sum.
float AreaOf(const DrawList& list) {
    float area = 0;
    for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
        const auto corner = [&](std::size_t k) { return list.Vertices()[list.Indices()[i + k]].position; };
        area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

TEST_F(DrawingTest, SortingComesBeforeSiblingOrderAndAlphaIsInherited) {
    Load(R"({name: Group, CanvasGroup: {alpha: 0.5}, children: [
              {name: Top, Canvas: {overrideSorting: true, sortingLayer: UI, sortingOrder: -5}, Image: {color: "#010000"}},
              {name: Middle, Canvas: {overrideSorting: true, sortingOrder: 9}, Image: {color: "#020000"}}]},
            {name: Off, Canvas: {enabled: false}, Image: {color: "#030000"}},
            {name: Bottom, Image: {color: "#040000"}})");
    std::vector<std::pair<int, int>> drawn;
    const DrawList& list = Draw();
    // Each image here makes four vertices, and the red part of its colour tells which one it is.
    // Middle has order 9, and Top only -5 but in a later layer, which counts before the order. Off
    // is missing, and Bottom comes first although it is the last sibling. The group's alpha gives
    // 0.5 * 255, rounded to 128.
    for (std::size_t i = 0; i < list.Vertices().size(); i += 4)
        drawn.emplace_back(list.Vertices()[i].color.r, list.Vertices()[i].color.a);
    EXPECT_THAT(drawn, ElementsAre(std::pair(4, 255), std::pair(2, 128), std::pair(1, 128)));
}

TEST_F(DrawingTest, AFilledImageCoversItsShare) {
    for (const std::string_view members : {"fill: Left, sprite: card", "fill: Top, sprite: card", "fill: Radial"}) {
        Load(fmt::format("{{name: Bar, RectTransform: {{size: 200}}, Image: {{{}}}}}", members));
        // The bar covers 200 * 200 = 40000, so 0.125 must leave 5000, also when the sprite is cut
        // or the fill goes round. 0 and 1 check that nothing or everything remains.
        for (const float amount : {0.0f, 0.125f, 0.75f, 1.0f}) {
            engine.Find<Image>("Bar").SetFillAmount(amount);
            EXPECT_NEAR(AreaOf(Draw()), 40000 * amount, 1) << members;
        }
    }
}

TEST_F(DrawingTest, AFullAtlasStartsOverWithinTheFrame) {
    Load("{name: Picture, RectTransform: {size: 1500}, Image: {}}");
    for (int i = 0; i < 4; ++i) {
        Assets::Mount(fmt::format("shared/large{}.svg", i), R"(<svg width="100" height="100"></svg>)");
        engine.Find<Image>("Picture").SetSprite(Sprite::Find(fmt::format("large{}", i)));
        // Looked at in the very first draw after the change of sprite: the picture has to be there
        // at once, not a frame later.
        ASSERT_EQ(Draw().Vertices().size(), 4u);
        EXPECT_EQ(Draw().Vertices()[0].paint, Paint::Image);
    }
}

TEST_F(DrawingTest, AScreenOfLargePicturesFindsRoomForAllOfThem) {
    // A splash screen's picture, sky and sea at a phone's full size, with the screens behind it.
    std::string pictures;
    for (int i = 0; i < 4; ++i) {
        Assets::Mount(fmt::format("shared/wide{}.svg", i), R"(<svg width="100" height="100"></svg>)");
        pictures += fmt::format("{}{{name: P{}, RectTransform: {{size: 1500}}, Image: {{sprite: wide{}}}}}",
                                i ? ", " : "", i, i);
    }
    Load(fmt::format("{{name: Screen, children: [{}]}}", pictures));
    const DrawList& list = Draw();
    // Four pictures of four vertices in a single list, so none may push another out before the
    // list is complete.
    ASSERT_EQ(list.Vertices().size(), 16u);
    for (const auto& vertex : list.Vertices())
        EXPECT_EQ(vertex.paint, Paint::Image);
}

TEST_F(DrawingTest, EachCanvasShowsEveryChangeThatReachesIt) {
    // Two screen canvases under one rectangle, the first with a canvas inside that is sorted by itself and one that
    // is painted apart in its place.
    engine.LoadScene(R"(- {name: UI, RectTransform: {}, CanvasGroup: {}, children: [
        {name: Back, RectTransform: {}, Canvas: {}, children: [
          {name: Group, RectTransform: {size: 400}, CanvasGroup: {}, children: [
            {name: Sorted, RectTransform: {size: 200}, Canvas: {overrideSorting: true, sortingOrder: 1},
             Image: {color: "#102030"}, children: [{name: Inner, RectTransform: {size: 50}, Image: {color: "#203040"}}]},
            {name: Nest, RectTransform: {size: 150}, Canvas: {}, CanvasGroup: {}, Image: {color: "#506070"},
             children: [{name: Perch, RectTransform: {size: 60}, children: [
               {name: Bird, RectTransform: {size: 20}, Image: {color: "#607080"}}]}]},
            {name: Plain, RectTransform: {size: 100}, Image: {color: "#304050"}}]}]},
        {name: Front, RectTransform: {}, Canvas: {sortingOrder: 2}, children: [
          {name: Badge, RectTransform: {size: 30}, Image: {color: "#405060"}}]}]})");
    engine.Step();
    using Drawn = std::vector<std::tuple<float, float, int, int, int>>;
    const auto drawn = [&] {
        Drawn vertices;
        // The values are copied out, so a result can still be compared after later draws.
        for (const DrawVertex& vertex : Draw().Vertices())
            vertices.emplace_back(vertex.position.x, vertex.position.y, vertex.color.r, vertex.color.g, vertex.color.a);
        return vertices;
    };
    // A change of the screen's size paints every canvas anew.
    const auto painted = [&] {
        Screen::SetSize({800, 1000});
        // This draw is needed: without it the size would be back at its old value before any
        // canvas was painted at the other one.
        Draw();
        Screen::SetSize({1000, 1000});
        return drawn();
    };
    Canvas& sorted = engine.Find<Canvas>("Sorted");
    Canvas& nest = engine.Find<Canvas>("Nest");
    // The cases build on each other. The colour under "switched off", for example, is hidden at
    // first and has to appear with "switched on", so a case cannot be moved or removed without
    // checking those after it.
    const struct {
        std::string_view change;
        std::function<void()> make;
        // False for a change that must leave the vertices as they were, such as one inside a
        // canvas that is switched off.
        bool shows = true;
        /// Nothing is sent to the graphics processor again.
        bool keepsLists = false;
    } cases[] = {
        {"a colour inside the canvas sorted apart", [&] { engine.Find<Image>("Inner").SetColor(Color(1, 0, 0)); }},
        {"a colour beside it", [&] { engine.Find<Image>("Plain").SetColor(Color(0, 1, 0)); }},
        {"a group's alpha above it", [&] { engine.Find<CanvasGroup>("Group").SetAlpha(0.5f); }},
        {"an alpha above both screen canvases", [&] { engine.Find<CanvasGroup>("UI").SetAlpha(0.5f); }},
        {"sorted with the rest", [&] { sorted.SetOverrideSorting(false); }},
        {"a colour inside it then", [&] { engine.Find<Image>("Inner").SetColor(Color(0, 0, 1)); }},
        {"sorted apart again", [&] { sorted.SetOverrideSorting(true); }},
        {"switched off", [&] { sorted.SetEnabled(false); }},
        {"a colour inside it meanwhile", [&] { engine.Find<Image>("Inner").SetColor(Color(1, 1, 0)); }, false},
        {"switched on", [&] { sorted.SetEnabled(true); }},
        {"a colour inside the canvas painted in its place",
         [&] { engine.Find<Image>("Bird").SetColor(Color(1, 0, 1)); }},
        {"a move there",
         [&] {
             RectTransform::Of(engine.Find("Bird")).SetAnchoredPosition({5, 5});
         }},
        {"a move there and a colour in the other canvas",
         [&] {
             // Two canvases change in the same frame, and neither update may get lost for the
             // other.
             RectTransform::Of(engine.Find("Bird")).SetAnchoredPosition({-5, 0});
             engine.Find<Image>("Badge").SetColor(Color(1, 0.5f, 0));
         }},
        {"that canvas painted again to the same picture",
         [&] { RectTransform::Of(engine.Find("Bird")).MarkPictureChanged(); }, false, true},
        {"its own fade", [&] { engine.Find<CanvasGroup>("Nest").SetAlpha(0); }},
        {"its own fade back", [&] { engine.Find<CanvasGroup>("Nest").SetAlpha(1); }},
        {"its own move",
         [&] {
             // Moves the nested canvas as a whole, while what is inside it stays where it is
             // relative to it.
             RectTransform::Of(nest).SetAnchoredPosition({20, -10});
         }},
        {"its own scale", [&] { RectTransform::Of(nest).SetLocalScale(Vec3(0.5f)); }},
        {"its scale of 0", [&] { RectTransform::Of(nest).SetLocalScale(Vec3(0)); }},
        {"another scale that hides it", [&] { RectTransform::Of(nest).SetLocalScale(Vec3(0, 2, 1)); }, false},
        {"its scale back", [&] { RectTransform::Of(nest).SetLocalScale(Vec3(1)); }},
        {"painted in its place switched off", [&] { nest.SetEnabled(false); }},
        {"a colour inside that one meanwhile", [&] { engine.Find<Image>("Bird").SetColor(Color(1, 1, 1)); }, false},
        {"painted in its place switched on", [&] { nest.SetEnabled(true); }},
        {"a canvas that comes in between, and a colour inside it",
         [&] {
             engine.Find("Perch").AddComponent<Canvas>();
             // With this step the new canvas on Perch has already taken Bird over from Nest when
             // the colour changes, so the change has to reach the new canvas.
             engine.Step();
             engine.Find<Image>("Bird").SetColor(Color(0, 0, 0));
         }},
        {"sorted apart from there", [&] { nest.SetOverrideSorting(true); }},
        {"a branch that moves to the other canvas", [&] { engine.Find("Inner").SetParent(&engine.Find("Badge")); }},
        {"a colour in the other canvas", [&] { engine.Find<Image>("Badge").SetColor(Color(0, 1, 1)); }},
        {"a hidden branch", [&] { engine.Find("Plain").SetActive(false); }},
        {"an order that puts the front behind", [&] { engine.Find<Canvas>("Front").SetSortingOrder(-1); }},
    };
    for (const auto& test : cases) {
        const Drawn before = drawn();
        // Read anew in each round, because painted() at the end of the round before has painted
        // everything again.
        const std::uint32_t version = Draw().Version();
        test.make();
        engine.Step();
        const Drawn after = drawn();
        EXPECT_EQ(after != before, test.shows) << test.change;
        if (test.keepsLists) {
            EXPECT_EQ(Draw().Version(), version) << test.change;
        }
        // Comes last, since it paints everything and would hide a change that had been missed. The
        // list updated by the change alone must equal the one painted from scratch.
        EXPECT_EQ(after, painted()) << test.change;
    }
}

/// A world canvas of 1 x 1 on an object at that place.
std::string WorldCanvas(std::string_view name, Vec3 at, std::string_view more = "Image: {}") {
    // A size of 100 at a scale of 0.01 gives 1 unit, so the corners lie 0.5 from the centre. The
    // name belongs to the outer object and the canvas is its nameless first child. Each result
    // ends its line, so several can be joined into one scene.
    return fmt::format("- {{name: {}, Transform: {{position: [{}, {}, {}]}}, children: [{{RectTransform: {{size: 100, "
                       "scale: 0.01}}, Canvas: {{space: World}}, {}}}]}}\n",
                       name, at.x, at.y, at.z, more);
}

// The entries are copied out because the queue ends with the call.
std::vector<DrawQueue::Entry> WorldLists() {
    DrawQueue queue;
    DrawListsWanted().Emit(queue);
    return {queue.InWorld().begin(), queue.InWorld().end()};
}

TEST_F(DrawingTest, WorldCanvasesShareACallUnlessOneClips) {
    engine.LoadScene("- {name: Camera, Transform: {position: [0, 0, -10]}, Camera: {}}\n" +
                     WorldCanvas("Near", {1, 0, 0}) + WorldCanvas("Far", {-1, 0, 2}));
    engine.Step();
    std::vector<DrawQueue::Entry> lists = WorldLists();
    // One list for both canvases: its vertices are already in world space, hence the identity
    // matrix, and the area is 1 + 1.
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].toWorld, Mat4(1));
    ASSERT_EQ(lists[0].list->Batches().size(), 1u);
    // Back to front, each where its canvas stands.
    EXPECT_NEAR(lists[0].list->Vertices()[0].position.z, 2, 1e-4);
    EXPECT_NEAR(lists[0].list->Vertices()[4].position.z, 0, 1e-4);
    EXPECT_NEAR(AreaOf(*lists[0].list), 2, 1e-3);

    engine.LoadScene(
        WorldCanvas("Masked", {0, 0, 1}, "RectMask: {}, children: [{RectTransform: {size: 50}, Image: {}}]"),
        LoadMode::Additive, "Masked");
    engine.Step();
    lists = WorldLists();
    // Masked stands at z 1, between Far at 2 and Near at 0. It clips and needs a list of its own,
    // and since the order runs from back to front, the other two can no longer share one.
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_NE(lists[1].toWorld, Mat4(1));
    EXPECT_TRUE(lists[1].list->Batches()[0].clip);
}

TEST_F(DrawingTest, ACanvasIsPaintedAgainOnlyAfterAChangeToItsPicture) {
    Load(R"({name: Panel, CanvasGroup: {}, children: [
              {name: Card, RectTransform: {size: 100}, Image: {color: "#102030"}},
              {name: Title, RectTransform: {size: [300, 60]}, Label: {text: Kelm}}]})");
    Draw();
    // Taken after a first draw, so that the initial painting does not count as a change.
    const std::uint32_t idle = Draw().Version();
    engine.Step(3);
    EXPECT_EQ(Draw().Version(), idle);

    Image& card = engine.Find<Image>("Card");
    RectTransform& rect = RectTransform::Of(card);
    const auto firstVertex = [&] { return Draw().Vertices().front(); };
    // The cases run in this order on one scene. The text is emptied before the card is hidden, for
    // instance, so that the card's four vertices are all that is left and the list can then be
    // empty.
    const struct {
        std::string_view change;
        std::function<void()> make;
        std::function<bool()> shows;
    } cases[] = {
        {"a colour", [&] { card.SetColor(Color(1, 0, 0)); },
         [&] { return firstVertex().color == PackedColor(255, 0, 0, 255); }},
        {"a colour read as content, as a clip does",
         [&] { Reader().Read(card.AsInstance(), Json::Parse(R"({"color": "#00FF00"})")); },
         [&] { return firstVertex().color == PackedColor(0, 255, 0, 255); }},
        {"a group's alpha", [&] { engine.Find<CanvasGroup>("Panel").SetAlpha(0.5f); },
         [&] { return firstVertex().color.a == 128; }},
        {"a move",
         [&] {
             // The card is 100 wide in the middle of 1000, so its left edge goes from 450 to 460.
             rect.SetAnchoredPosition({10, 0});
         },
         [&] { return firstVertex().position.x == 460; }},
        {"a text", [&] { engine.Find<Label>("Title").SetText(""); }, [&] { return Draw().Vertices().size() == 4; }},
        {"a hidden branch", [&] { engine.Find("Card").SetActive(false); }, [&] { return Draw().Vertices().empty(); }},
        {"a shown branch", [&] { engine.Find("Card").SetActive(true); }, [&] { return Draw().Vertices().size() == 4; }},
        // The scale goes to 0 and back before anything reads where the card is.
        {"a scale of 0", [&] { rect.SetLocalScale(Vec3(0)); }, [&] { return Draw().Vertices().empty(); }},
        {"a scale again", [&] { rect.SetLocalScale(Vec3(1)); }, [&] { return Draw().Vertices().size() == 4; }},
    };
    for (const auto& test : cases) {
        const std::uint32_t before = Draw().Version();
        test.make();
        engine.Step();
        // A new version alone could carry the old picture, and the right picture could be there
        // without a new version, so both are checked.
        EXPECT_NE(Draw().Version(), before) << test.change;
        EXPECT_TRUE(test.shows()) << test.change;
    }
}

TEST_F(DrawingTest, AWorldCanvasThatDoesNotChangeKeepsItsList) {
    engine.LoadScene("- {name: Camera, Transform: {position: [0, 0, -10]}, Camera: {}}\n" +
                     WorldCanvas("Near", {1, 0, 0}) + WorldCanvas("Far", {-1, 0, 2}));
    engine.Step();
    const std::uint32_t idle = WorldLists()[0].list->Version();
    engine.Step(2);
    EXPECT_EQ(WorldLists()[0].list->Version(), idle);

    // One canvas moves and the other turns on the spot. Both share a list in world space, so their
    // vertices in it have to change with them.
    engine.Find("Near").GetTransform().SetPosition({1, 1, 0});
    engine.Find("Far").GetTransform().SetRotation(FromEuler({10, 20, 30}));
    engine.Step();
    const std::vector<DrawQueue::Entry> lists = WorldLists();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_NE(lists[0].list->Version(), idle);
    // The lower left corner of the nearer canvas.
    EXPECT_NEAR(lists[0].list->Vertices()[4].position.y, 0.5f, 1e-4);

    // To the last bit where a list merged anew would have them, also after a change that keeps the triangles.
    const auto vertices = [] {
        std::vector<std::pair<Vec3, PackedColor>> all;
        for (const DrawVertex& vertex : WorldLists().at(0).list->Vertices())
            all.emplace_back(vertex.position, vertex.color);
        return all;
    };
    const auto merged = [&] {
        Screen::SetSize({800, 1000});
        // Asks for the lists at the other size, so that going back to the first one is a change
        // again and the list is merged anew.
        WorldLists();
        Screen::SetSize({1000, 1000});
        return vertices();
    };
    EXPECT_EQ(vertices(), merged());
    // A move and a new colour in the same frame: positions and colours both have to be updated in
    // the shared list.
    engine.Find("Near").GetTransform().SetPosition({1, 2, 0});
    engine.Find("Near").Children().front()->GetComponent<Image>()->SetColor(Color(1, 0, 0));
    engine.Step();
    const auto changed = vertices();
    EXPECT_EQ(changed[4].second, PackedColor(255, 0, 0, 255));
    EXPECT_EQ(changed, merged());
    // A change of shape that keeps the triangles, between moves: the move after it carries the new shape.
    Transform& near = engine.Find("Near").GetTransform();
    near.SetPosition({1, 3, 0});
    engine.Step();
    // The lists are asked for after each step, so that the new shape falls between two lists
    // already made. The last move then has to start from the narrow shape, not from one kept from
    // before.
    WorldLists();
    RectTransform::Of(*engine.Find("Near").Children().front()->GetComponent<Image>()).SetSizeDelta({50, 100});
    near.SetPosition({1, 4, 0});
    engine.Step();
    WorldLists();
    near.SetPosition({1, 5, 0});
    engine.Step();
    const auto narrowed = vertices();
    // Near is at y 5 and still 1 high, so its lower edge is at 4.5. Vertices 4 and 6 are opposite
    // corners, and the new width is 50 * 0.01 = 0.5.
    EXPECT_NEAR(narrowed[4].first.y, 4.5f, 1e-4);
    EXPECT_NEAR(std::abs(narrowed[6].first.x - narrowed[4].first.x), 0.5f, 1e-4);

    // The two change places from back to front, and so in the list, as a list merged anew from their pictures, once
    // a third canvas comes behind them, has them.
    engine.Find("Far").GetTransform().SetPosition({-1, 0, -5});
    engine.Step();
    const auto swapped = vertices();
    EXPECT_EQ(swapped[0].second, PackedColor(255, 0, 0, 255));
    engine.LoadScene(WorldCanvas("Back", {0, 0, 8}), LoadMode::Additive, "Back");
    engine.Step();
    auto remerged = vertices();
    // Back, at z 8, is the farthest and takes the first four vertices. Without them the rest has
    // to match exactly, as nothing else has moved.
    ASSERT_EQ(remerged.size(), swapped.size() + 4);
    remerged.erase(remerged.begin(), remerged.begin() + 4);
    EXPECT_EQ(remerged, swapped);
}

TEST_F(DrawingTest, AWorldCanvasThatIsCarriedAboutKeepsItsPicture) {
    // Masked, so that it is drawn from its own picture rather than from a list shared with others.
    engine.LoadScene("- {name: Camera, Transform: {position: [0, 0, -10]}, Camera: {}}\n" +
                     WorldCanvas("Carrier", {1, 0, 0},
                                 "RectMask: {}, children: [{name: Bar, RectTransform: {size: 50}, Image: {}}]"));
    engine.Step();
    const auto drawn = [] {
        const std::vector<DrawQueue::Entry> lists = WorldLists();
        // Empty when no world list is wanted, which is how the canvas at scale 0 shows below.
        return lists.empty() ? std::optional<DrawQueue::Entry>() : lists.front();
    };
    const std::uint32_t painted = drawn()->list->Version();
    const Mat4 before = drawn()->toWorld;

    Transform& carrier = engine.Find("Carrier").GetTransform();
    carrier.SetPosition({2, 1, 0});
    carrier.SetRotation(FromEuler({0, 30, 0}));
    engine.Step();
    // The carrier's place and rotation go into toWorld alone. The vertices are relative to the
    // canvas, so carrying it about needs no new picture, whereas moving the bar inside it does.
    EXPECT_EQ(drawn()->list->Version(), painted);
    EXPECT_NE(drawn()->toWorld, before);

    RectTransform& bar = RectTransform::Of(engine.Find<Image>("Bar"));
    bar.SetAnchoredPosition({10, 0});
    engine.Step();
    EXPECT_NE(drawn()->list->Version(), painted);

    // The bar's parent is the canvas itself, which WorldCanvas gives a scale of 0.01. At 0 it must
    // drop out of the lists, and setting 0.01 again must bring it back with its vertices.
    RectTransform& top = *bar.ParentRect();
    top.SetLocalScale(Vec3(0));
    engine.Step();
    EXPECT_FALSE(drawn());
    top.SetLocalScale(Vec3(0.01f));
    engine.Step();
    ASSERT_TRUE(drawn());
    EXPECT_FALSE(drawn()->list->Vertices().empty());
}

TEST_F(DrawingTest, AWorldCanvasIsDrawnOnlyWhereTheCameraSeesIt) {
    engine.LoadScene("- {name: Camera, Transform: {position: [0, 0, -10]}, Camera: {}}\n" +
                     WorldCanvas("Seen", {1, 0, 0}) + WorldCanvas("Aside", {100, 0, 0}) +
                     // It stands far aside, but its image is in sight.
                     WorldCanvas("Reaching", {-100, 0, 0},
                                 "children: [{RectTransform: {position: [10000, 0], size: 100}, Image: {}}]"));
    engine.Step();
    std::vector<DrawQueue::Entry> lists = WorldLists();
    // Seen counts 1, and so does Reaching: its image is 10000 * 0.01 = 100 to the right of -100,
    // at x 0. What counts is where the image lies, not where the object stands. Aside, at x 100,
    // is left out until it moves to -1, which makes the area 3.
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_NEAR(AreaOf(*lists[0].list), 2, 1e-3);

    engine.Find("Aside").GetTransform().SetPosition({-1, 0, 0});
    engine.Step();
    lists = WorldLists();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_NEAR(AreaOf(*lists[0].list), 3, 1e-3);

    // With the camera 100 higher, none of the three is in view and no list may be left.
    engine.Find("Camera").GetTransform().SetPosition({0, 100, -10});
    engine.Step();
    EXPECT_TRUE(WorldLists().empty());
}

TEST_F(DrawingTest, AWorldCanvasIsDrawnWhereAnyCameraThatShowsItsLayerSeesIt) {
    // The main camera's near plane lies beyond the two canvases in front of it. A second camera shows only the layer
    // Front, and a third stands aside.
    engine.LoadScene("- {name: Main, tag: MainCamera, Transform: {position: [0, 0, -10]}, Camera: {nearClip: 5}}\n"
                     "- {name: Close, Transform: {position: [0, 0, -10]}, Camera: {cullingMask: [Front]}}\n"
                     "- {name: Side, Transform: {position: [100, 0, -10]}, Camera: {}}\n" +
                     WorldCanvas("Front", {0, 0, -8}, "layer: Front, Image: {}") + WorldCanvas("Shy", {0, 0, -8}) +
                     WorldCanvas("Aside", {100, 0, 0}));
    engine.Step();
    // Front is seen by Close and Aside by Side, 1 each. Shy is 2 away from Main, nearer than its
    // near plane of 5, and is not on the layer Close shows; if it were drawn, the sum would be 3.
    // Adding up over the lists leaves open how the canvases share them.
    float area = 0;
    for (const DrawQueue::Entry& entry : WorldLists())
        area += AreaOf(*entry.list);
    EXPECT_NEAR(area, 2, 1e-3);
}

TEST_F(DrawingTest, AMissingSpriteIsALoadingError) {
    // The name is looked up while loading, so a misspelt sprite fails there and not as an empty
    // picture later.
    EXPECT_THROW(Load("{name: Picture, Image: {sprite: no_such_sprite}}"), ParseError);
}

TEST_F(DrawingTest, EveryKitTemplateAndSpriteDraws) {
    Load("{name: Picture, Image: {}}");
    for (const std::string& path : Assets::List("sprites", ".svg")) {
        engine.Find<Image>("Picture").SetSprite(Sprite::Find(path));
        EXPECT_FALSE(Draw().Vertices().empty()) << path;
    }
    // The templates are placed side by side under one canvas and drawn together. Those below
    // shared/ui/game/ are left out. A template that loads but logs an error still fails the test,
    // through the check of the log at the end.
    for (const std::string& path : Assets::List("ui", ".yaml"))
        if (!path.starts_with("shared/ui/game/"))
            Instantiate(Assets::LoadTemplate(path), &engine.Find("Canvas"));
    engine.Step();
    Draw();
    EXPECT_THAT(engine.log.Lines(LogLevel::Error), testing::IsEmpty());
}

} // namespace
} // namespace Velkaro::Testing
