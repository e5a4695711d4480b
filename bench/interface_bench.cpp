/*
 * Times frames of a popup that holds a long list: once with nothing changing, once with one label
 * rewritten before each frame. Both benchmarks build a BusyScreen first and make their allocation
 * counter after it, so the cost of loading and settling the screen stays out of the figures. A
 * frame steps the engine, then emits the draw lists into a queue, from which the draw calls are
 * counted.
 */
#include "bench/allocations.h"
#include "engine/render/draw_list.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"
#include "tests/engine/support/test_engine.h"

namespace Velkaro::Bench {
namespace {

/// A panel with a list of 70 rows of 7 elements each, all in sight.
class BusyScreen {
public:
    BusyScreen() {
        Screen::SetSize({1080, 1920});
        std::string rows;
        // Doubled braces come out of the formatting as single ones. Row 7 reads "Cottage 7",
        // "Level <b>7</b>" and a gold sprite before 7.
        for (int i = 0; i < 70; ++i)
            rows += fmt::format(R"({{template: ui/list_row, RectTransform: {{height: 10}}, overrides: {{
                Title: {{Label: {{text: Cottage {0}}}}}, Detail: {{Label: {{text: Level <b>{0}</b>}}}},
                Button/Body/Caption: {{Label: {{text: '<sprite name="gold"> {0}'}}}}}}}},)",
                                i);
        engine.LoadScene(fmt::format(R"(- {{template: ui/popup, overrides: {{Panel/Content: {{children: [
            {{template: ui/scroll_list, overrides: {{Viewport/Content: {{ColumnLayout: {{spacing: 2}}, children: [{}]}}}}}}]}}}}}})",
                                     rows));
        for (int i = 0; i < 3; ++i)
            Frame();
    }

    void Frame() {
        engine.Step();
        // The queue outlives the frame, so it is emptied first and DrawCalls sees the latest frame
        // alone.
        _queue.Clear();
        DrawListsWanted().Emit(_queue);
    }

    std::size_t DrawCalls() const {
        std::size_t calls = 0;
        for (const auto& entries : {_queue.OnScreen(), _queue.InWorld()})
            for (const DrawQueue::Entry& entry : entries)
                calls += entry.list->Batches().size();
        return calls;
    }

    Testing::TestEngine engine;

private:
    DrawQueue _queue;
};

void IdleScreen(benchmark::State& state) {
    BusyScreen screen;
    const std::int64_t bytesBefore = AllocatedBytes();
    screen.Frame();
    // The byte total never falls when memory is freed, so an equal total means that the frame
    // asked for none. An error set here, before the timed loop, keeps that loop from running.
    if (AllocatedBytes() != bytesBefore || screen.DrawCalls() > 10)
        state.SkipWithError("An idle screen must allocate nothing and take at most 10 draw calls");
    state.counters["elements"] = screen.engine.Find("Popup").GetComponentsInChildren<RectTransform>().size();
    state.counters["draw calls"] = screen.DrawCalls();

    const AllocationCounter allocations(state);
    for (auto _ : state)
        screen.Frame();
}
BENCHMARK(IdleScreen)->Unit(benchmark::kMicrosecond);

void ScreenWithACounter(benchmark::State& state) {
    BusyScreen screen;
    Label& counter = screen.engine.Find<Label>("Row/Title");
    int count = 0;

    const AllocationCounter allocations(state);
    for (auto _ : state) {
        // Counting up gives 1, 2, 3 and so on, so no two frames in a row set the same text.
        counter.SetText(std::to_string(++count));
        screen.Frame();
    }
}
BENCHMARK(ScreenWithACounter)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Velkaro::Bench
