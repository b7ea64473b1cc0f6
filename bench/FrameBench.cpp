/*
 * Times full repaints of the editor and of the curve view into an off-screen image. Each case is
 * set beside a component that only fills the same area with one colour. Editor cases build a whole
 * window through PlayingWindow, which stores the theme and fills the processor's history before
 * the editor is created. The view cases set the palette directly. Each iteration paints one frame,
 * counted as one item, and frameTable reports milliseconds per frame, the ratio to the floor and
 * the share of the 30 Hz budget.
 */
#include "BenchCases.h"
#include "ComponentPaint.h"
#include "EditorScene.h"

#include "editor/DuckPalette.h"
#include "editor/DuckView.h"
#include "editor/PluginEditor.h"
#include "editor/ThemeSetting.h"
#include "processor/PluginProcessor.h"

#include <memory>

namespace
{
    // The editor repaints from a 30 Hz timer: a frame's budget is a thirtieth of a second.
    constexpr double frameBudgetNs = 1.0e9 / 30.0;

    // The curve view's size in the window's design; the largest window draws it twice as large.
    constexpr int viewSize = 380;
    // A scale of 2 gives the 760 × 760 view frames and floors registered below.
    constexpr float largestWindowScale = 2.0f;

    constexpr int dark = ThemeSetting::dark;
    constexpr int light = ThemeSetting::light;

    // The image is made once before the loop and reused, so only painting is timed; each pass
    // draws over the previous frame.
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

    // The whole window as a host opens it while playing, with the theme taken from the stored setting.
    struct PlayingWindow
    {
        // The theme is stored and the history filled before createEditorIfNeeded, so the editor is
        // built reading the stored theme and a processor that already shows a playing cycle.
        PlayingWindow (int themeValue, int width, int height)
        {
            storeTheme (themeValue);
            showPlayingCycle (processor);
            editor.reset (processor.createEditorIfNeeded());
            editor->setSize (width, height);
        }

        TamberlowAudioProcessor processor;
        std::unique_ptr<juce::AudioProcessorEditor> editor; // destroyed before the processor
    };

    void editorFrame (benchmark::State& state, int themeValue, int width, int height)
    {
        PlayingWindow window (themeValue, width, height);

        // currentPalette is expected to follow the stored setting once the editor exists; if it
        // points elsewhere the case is reported as an error rather than timed in the wrong theme.
        if (currentPalette != &ThemeSetting::paletteFor (themeValue))
            state.SkipWithError ("the editor did not take the stored theme");

        repaints (state, *window.editor);
    }

    // What the view's 30 Hz timer costs in a live window: its repaint() redraws only its own area, with
    // whatever of the window lies beneath it.
    void editorTick (benchmark::State& state, int themeValue, int width, int height)
    {
        PlayingWindow window (themeValue, width, height);
        auto& editor = *window.editor;

        // A dynamic_cast to a reference throws std::bad_cast if the editor is of another type. The
        // view's bounds are mapped into the editor's coordinates to give the clip.
        auto& view = dynamic_cast<TamberlowAudioProcessorEditor&> (editor).duckView;
        const auto area = editor.getLocalArea (&view, view.getLocalBounds());
        auto frame = frameFor (editor);

        // A new Graphics each pass starts from the full image, so every iteration clips again to
        // the view's area and paints whatever of the window overlaps it.
        for (auto _ : state)
        {
            juce::Graphics g (frame);
            g.reduceClipRegion (area);
            editor.paintEntireComponent (g, true);
        }

        state.SetItemsProcessed (state.iterations());
    }

    // The curve view on its own, in the palette in use, at a scale of its design size.
    void duckViewFrame (benchmark::State& state, int themeValue, float scale)
    {
        // No editor is built here to set the palette from the stored theme, so it is set by hand.
        currentPalette = &ThemeSetting::paletteFor (themeValue);
        TamberlowAudioProcessor processor;
        showPlayingCycle (processor);

        DuckView view (processor);
        view.setSize (viewSize, viewSize);
        // At scale 2 the image is 760 × 760, and the transform draws the 380-unit view across all
        // of it.
        auto frame = scaledFrameFor (view, scale);

        for (auto _ : state)
            paintScaledInto (frame, view, scale);

        state.SetItemsProcessed (state.iterations());
    }
}

// The filled sizes are the floors frameTable divides by: 629 × 435 and 1324 × 916 for the windows,
// and 380 and 760 squares for the view at scale 1 and 2.
void registerFrameBenchmarks()
{
    benchmark::RegisterBenchmark ("Frame/Filled629x435", filledFrame, 629, 435);
    benchmark::RegisterBenchmark ("Frame/Filled1324x916", filledFrame, 1324, 916);
    benchmark::RegisterBenchmark ("Frame/Filled380x380", filledFrame, viewSize, viewSize);
    benchmark::RegisterBenchmark ("Frame/Filled760x760", filledFrame, 760, 760);

    benchmark::RegisterBenchmark ("Frame/EditorDark629x435", editorFrame, dark, 629, 435);
    benchmark::RegisterBenchmark ("Frame/EditorLight629x435", editorFrame, light, 629, 435);
    benchmark::RegisterBenchmark ("Frame/EditorDark1324x916", editorFrame, dark, 1324, 916);
    benchmark::RegisterBenchmark ("Frame/EditorLight1324x916", editorFrame, light, 1324, 916);

    benchmark::RegisterBenchmark ("Frame/EditorTickDark1324x916", editorTick, dark, 1324, 916);

    benchmark::RegisterBenchmark ("Frame/DuckViewDark380", duckViewFrame, dark, 1.0f);
    benchmark::RegisterBenchmark ("Frame/DuckViewLight380", duckViewFrame, light, 1.0f);
    benchmark::RegisterBenchmark ("Frame/DuckViewDark760", duckViewFrame, dark, largestWindowScale);
    benchmark::RegisterBenchmark ("Frame/DuckViewLight760", duckViewFrame, light, largestWindowScale);
}

TableSection frameTable()
{
    // A share of the budget: 0.1 means a large-window repaint must take at most 10 % of 33.3 ms,
    // about 3.33 ms.
    constexpr double target = 0.1;

    TableSection section;
    section.title = "Frames: one full repaint into an image (software renderer), 30 Hz budget 33.3 ms";
    section.unit = "ms/frame";
    // Milliseconds, at 1e6 ns each.
    section.nsPerUnit = 1.0e6;
    section.baselineColumns = { "x floor" };
    section.budgetNs = frameBudgetNs;
    // The fourth and fifth fields are targetRatio (0, none) and targetBudgetShare. The tick row
    // divides by the 760 × 760 fill, the size the largest window draws the view at.
    section.rows = {
        { "editor, dark, 629 x 435", "Frame/EditorDark629x435", { "Frame/Filled629x435" } },
        { "editor, light, 629 x 435", "Frame/EditorLight629x435", { "Frame/Filled629x435" } },
        { "editor, dark, 1324 x 916", "Frame/EditorDark1324x916", { "Frame/Filled1324x916" }, 0.0, target },
        { "editor, light, 1324 x 916", "Frame/EditorLight1324x916", { "Frame/Filled1324x916" }, 0.0, target },
        { "tick: the view's area, dark, 1324 x 916", "Frame/EditorTickDark1324x916", { "Frame/Filled760x760" } },
        { "DuckView, dark, 380 x 380", "Frame/DuckViewDark380", { "Frame/Filled380x380" } },
        { "DuckView, light, 380 x 380", "Frame/DuckViewLight380", { "Frame/Filled380x380" } },
        { "DuckView, dark, scaled x2 (760 x 760)", "Frame/DuckViewDark760", { "Frame/Filled760x760" } },
        { "DuckView, light, scaled x2 (760 x 760)", "Frame/DuckViewLight760", { "Frame/Filled760x760" } },
        { "floor: filled component, 629 x 435", "Frame/Filled629x435", {} },
        { "floor: filled component, 1324 x 916", "Frame/Filled1324x916", {} },
        { "floor: filled component, 380 x 380", "Frame/Filled380x380", {} },
        { "floor: filled component, 760 x 760", "Frame/Filled760x760", {} },
    };
    return section;
}
