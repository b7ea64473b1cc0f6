/*
 * Times creating and destroying a processor, and a processor with its editor and first paint. Each
 * is set against a floor: a JUCE processor with the same stereo buses and no behaviour, and a
 * filled component of the editor's size painted into a new image. Every iteration builds and
 * destroys one instance, counted as one item. startupTable shows microseconds per instance and the
 * ratio to its floor.
 */
#include "BenchCases.h"
#include "ComponentPaint.h"
#include "EditorScene.h"

#include "editor/ThemeSetting.h"

#include "processor/PluginProcessor.h"

namespace
{
    // JUCE's floor for a plug-in instance: a processor with the same buses and nothing else.
    struct BareProcessor final : juce::AudioProcessor
    {
        // Only the bus layout is given, and every override below returns an empty or fixed value,
        // so construction costs what the AudioProcessor base does.
        BareProcessor()
            : juce::AudioProcessor (BusesProperties()
                                        .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                        .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
        {
        }

        const juce::String getName() const override { return {}; }
        void prepareToPlay (double, int) override {}
        void releaseResources() override {}
        void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
        using juce::AudioProcessor::processBlock;
        double getTailLengthSeconds() const override { return 0.0; }
        bool acceptsMidi() const override { return false; }
        bool producesMidi() const override { return false; }
        juce::AudioProcessorEditor* createEditor() override { return nullptr; }
        bool hasEditor() const override { return false; }
        int getNumPrograms() override { return 1; }
        int getCurrentProgram() override { return 0; }
        void setCurrentProgram (int) override {}
        const juce::String getProgramName (int) override { return {}; }
        void changeProgramName (int, const juce::String&) override {}
        void getStateInformation (juce::MemoryBlock&) override {}
        void setStateInformation (const void*, int) override {}
    };

    // A first paint includes making the image it goes into.
    void firstPaint (juce::Component& component)
    {
        // The image is allocated on every call, unlike the frame benchmarks, which reuse one.
        auto frame = frameFor (component);
        paintInto (frame, component);
    }

    template <typename Processor>
    void construction (benchmark::State& state)
    {
        for (auto _ : state)
        {
            Processor processor;
            // Keeps the object from being optimised away; its destructor runs at the end of each
            // iteration and is timed as well.
            benchmark::DoNotOptimize (&processor);
        }

        state.SetItemsProcessed (state.iterations());
    }

    // A new instance in a host: no level history yet, the default theme stored by an earlier session.
    void constructionWithEditor (benchmark::State& state)
    {
        // Stored once before the loop; each editor built inside reads it.
        storeTheme (ThemeSetting::dark);

        for (auto _ : state)
        {
            TamberlowAudioProcessor processor;
            // Locals are destroyed in reverse order, so the editor goes before the processor that
            // created it.
            const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
            firstPaint (*editor);
        }

        state.SetItemsProcessed (state.iterations());
    }

    void plainFirstPaint (benchmark::State& state)
    {
        // The editor is built once outside the loop, only for its size; the timed work is a fresh
        // filled component and image each pass.
        TamberlowAudioProcessor processor;
        const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());

        for (auto _ : state)
        {
            FilledComponent component;
            component.setSize (editor->getWidth(), editor->getHeight());
            firstPaint (component);
        }

        state.SetItemsProcessed (state.iterations());
    }
}

void registerStartupBenchmarks()
{
    // These names must match those in startupTable.
    benchmark::RegisterBenchmark ("Startup/Processor", construction<TamberlowAudioProcessor>);
    benchmark::RegisterBenchmark ("Startup/BareProcessor", construction<BareProcessor>);
    benchmark::RegisterBenchmark ("Startup/ProcessorAndEditor", constructionWithEditor);
    benchmark::RegisterBenchmark ("Startup/PlainFirstPaint", plainFirstPaint);
}

TableSection startupTable()
{
    TableSection section;
    section.title = "Start-up: construction (and destruction) of one instance";
    section.unit = "us";
    section.nsPerUnit = 1000.0;
    section.baselineColumns = { "x baseline" };
    // The bare processor is the floor for the processor, and the filled first paint is the floor
    // for processor plus editor. Rows with no baselines print '-' in the ratio column.
    section.rows = {
        { "processor", "Startup/Processor", { "Startup/BareProcessor" } },
        { "processor + editor + first paint", "Startup/ProcessorAndEditor", { "Startup/PlainFirstPaint" } },
        { "baseline: bare juce::AudioProcessor", "Startup/BareProcessor", {} },
        { "baseline: filled component, editor's size", "Startup/PlainFirstPaint", {} },
    };
    return section;
}
