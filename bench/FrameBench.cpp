#include "BenchCases.h"
#include "ComponentPaint.h"

namespace
{
    // The editor repaints from a 30 Hz timer: a frame's budget is a thirtieth of a second.
    constexpr double frameBudgetNs = 1.0e9 / 30.0;

    void repaints (benchmark::State& state, juce::Component& component)
    {
        auto frame = frameFor (component);

        for (auto _ : state)
            paintInto (frame, component);

        state.SetItemsProcessed (state.iterations());
    }

    void filledFrame (benchmark::State& state, int width, int height)
    {
        FilledComponent component;
        component.setSize (width, height);
        repaints (state, component);
    }
}

// The editor's frames (whole window at both sizes and themes, the curve view alone) register here
// with `repaints`, and get rows beside the floor of their size, with a target share of the budget.
void registerFrameBenchmarks()
{
    benchmark::RegisterBenchmark ("Frame/Filled629x435", filledFrame, 629, 435);
    benchmark::RegisterBenchmark ("Frame/Filled1324x916", filledFrame, 1324, 916);
}

TableSection frameTable()
{
    TableSection section;
    section.title = "Frames: one full repaint into an image (software renderer), 30 Hz budget 33.3 ms";
    section.unit = "ms/frame";
    section.nsPerUnit = 1.0e6;
    section.baselineColumns = { "x floor" };
    section.budgetNs = frameBudgetNs;
    section.rows = {
        { "floor: filled component, 629 x 435", "Frame/Filled629x435", {} },
        { "floor: filled component, 1324 x 916", "Frame/Filled1324x916", {} },
    };
    return section;
}
