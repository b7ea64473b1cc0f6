/*
 * Checks the processor's fixed surface: its six parameters in layout order with IDs, names,
 * defaults and ranges, its constant answers to the host, the initial values of the atomics shared
 * with the editor, which bus layouts it accepts, and that the plugin factory yields this processor
 * type with an editor. Each test builds its own processor, so no state carries over between tests.
 */
#include "processor/PluginProcessor.h"

#include <gtest/gtest.h>

TEST (Processor, ParametersInLayoutOrderWithDefaults)
{
    TamberlowAudioProcessor p;

    struct Expected
    {
        const char* id;
        const char* name;
        float raw;
        float normalised;
    };
    // normalised is the default mapped into 0..1: for rate, choice 2 of 5 gives 2/4 = 0.5; for
    // attack, (2 - 0.5) / 19.5; for release, (45 - 5) / 90; for shape, (-0.4 + 1) / 2 = 0.3.
    const Expected expected[] = {
        { "duckrate", "Rate", 2.0f, 0.5f },
        { "duckdepth", "Depth", 0.8f, 0.8f },
        { "duckattack", "Attack", 2.0f, 1.5f / 19.5f },
        { "duckrelease", "Release", 45.0f, 40.0f / 90.0f },
        { "duckshape", "Shape", -0.4f, 0.3f },
        { "duckon", "On/Off", 1.0f, 1.0f },
    };

    const auto& params = p.getParameters();
    // An assert, because the loop below indexes six entries in both arrays.
    ASSERT_EQ (params.size(), 6);

    // The cached handles, in the same order as the parameter list.
    std::atomic<float>* handles[] = {
        p.rateParam, p.depthParam, p.attackParam, p.releaseParam, p.shapeParam, p.onParam
    };

    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE (expected[i].id);
        // An assert, so a failed cast stops this trace before the pointer is dereferenced.
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (params[i]);
        ASSERT_NE (ranged, nullptr);
        EXPECT_EQ (ranged->getParameterID(), expected[i].id);
        EXPECT_EQ (ranged->getVersionHint(), 0);
        EXPECT_EQ (ranged->getName (100), expected[i].name);
        EXPECT_TRUE (ranged->isAutomatable());
        EXPECT_FALSE (ranged->isMetaParameter());
        EXPECT_EQ (ranged->getLabel(), "");

        // The tree holds the range-snapped float (e.g. 0.01f * 80 for the depth), within an ulp or two
        // of the literal; the handle the engine reads is the same value.
        ASSERT_NE (handles[i], nullptr);
        // Identity of pointers, not equality of values: the handle is the tree's own atomic.
        EXPECT_EQ (handles[i], p.apvts.getRawParameterValue (expected[i].id));
        EXPECT_NEAR (handles[i]->load(), expected[i].raw, 1.0e-6f);
        EXPECT_NEAR (ranged->getValue(), expected[i].normalised, 1.0e-6f);
        EXPECT_NEAR (ranged->getDefaultValue(), expected[i].normalised, 1.0e-6f);
    }

    // Index 0 must be a choice parameter whose five choices run from the whole bar to a sixteenth.
    auto* rate = dynamic_cast<juce::AudioParameterChoice*> (params[0]);
    ASSERT_NE (rate, nullptr);
    EXPECT_EQ (rate->choices, juce::StringArray ({ "1/1", "1/2", "1/4", "1/8", "1/16" }));
    EXPECT_NE (dynamic_cast<juce::AudioParameterBool*> (params[5]), nullptr);
}

// Every float range is linear (skew 1, not symmetric), and each has its own step.
TEST (Processor, FloatRangesAndSteps)
{
    TamberlowAudioProcessor p;

    struct Expected
    {
        const char* id;
        float start, end, interval;
    };
    const Expected expected[] = {
        { "duckdepth", 0.0f, 1.0f, 0.01f },
        { "duckattack", 0.5f, 20.0f, 0.1f },
        { "duckrelease", 5.0f, 95.0f, 0.5f },
        { "duckshape", -1.0f, 1.0f, 0.01f },
    };

    for (const auto& e : expected)
    {
        SCOPED_TRACE (e.id);
        auto* param = dynamic_cast<juce::AudioParameterFloat*> (p.apvts.getParameter (e.id));
        ASSERT_NE (param, nullptr);
        // Exact equality works because the range bounds are stored from these same float literals.
        EXPECT_EQ (param->range.start, e.start);
        EXPECT_EQ (param->range.end, e.end);
        EXPECT_EQ (param->range.interval, e.interval);
        EXPECT_EQ (param->range.skew, 1.0f);
        EXPECT_FALSE (param->range.symmetricSkew);
    }
}

TEST (Processor, ConstantAnswers)
{
    TamberlowAudioProcessor p;

    EXPECT_EQ (p.getName(), "Tamberlow");
    EXPECT_EQ (p.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (p.acceptsMidi());
    EXPECT_FALSE (p.producesMidi());
    EXPECT_TRUE (p.hasEditor());
    EXPECT_FALSE (p.supportsDoublePrecisionProcessing());
    EXPECT_EQ (p.getBypassParameter(), nullptr);
    EXPECT_EQ (p.getLatencySamples(), 0);

    // There is one program: any index, including -1 and 7, is ignored when set, renaming has no
    // effect, and every name read back is empty.
    EXPECT_EQ (p.getNumPrograms(), 1);
    for (int index : { -1, 0, 1, 7 })
    {
        p.setCurrentProgram (index);
        p.changeProgramName (index, "Renamed");
        EXPECT_EQ (p.getCurrentProgram(), 0);
        EXPECT_EQ (p.getProgramName (index), "");
    }

    // The state tree's type names the root of saved state.
    EXPECT_EQ (p.apvts.state.getType().toString(), "Tamberlow");
    EXPECT_EQ (p.getBusCount (true), 1);
    EXPECT_EQ (p.getBusCount (false), 1);
    EXPECT_EQ (p.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (p.getBus (false, 0)->getName(), "Output");
    // The default main buses are stereo in and stereo out.
    EXPECT_EQ (p.getMainBusNumInputChannels(), 2);
    EXPECT_EQ (p.getMainBusNumOutputChannels(), 2);
}

TEST (Processor, InitialDisplayValues)
{
    TamberlowAudioProcessor p;

    // Unity gain, zero phase and not playing are the values the display reads before any block has
    // run.
    EXPECT_EQ (p.uiGain.load(), 1.0f);
    EXPECT_EQ (p.uiPhase.load(), 0.0f);
    EXPECT_FALSE (p.uiIsPlaying.load());
    EXPECT_FALSE (p.isRestoringState.load());
    EXPECT_EQ (p.standaloneBpm.load(), 120.0);

    // Both peak arrays start at zero in every one of their numPeakBins bins.
    for (int i = 0; i < numPeakBins; ++i)
    {
        EXPECT_EQ (p.outputPeaks[(size_t) i].load(), 0.0f);
        EXPECT_EQ (p.inputPeaks[(size_t) i].load(), 0.0f);
    }
}

// Only a matching mono/mono or stereo/stereo main pair is accepted; mismatched pairs, disabled or
// absent buses, 5.1, and a single discrete channel are rejected, while buses after the first pair
// are not looked at.
TEST (Processor, BusLayoutAcceptance)
{
    using Set = juce::AudioChannelSet;
    using Layout = juce::AudioProcessor::BusesLayout;

    // Builds a layout from input and output channel sets, one set per bus.
    auto layout = [] (juce::Array<Set> ins, juce::Array<Set> outs)
    {
        Layout l;
        l.inputBuses = ins;
        l.outputBuses = outs;
        return l;
    };

    struct Case
    {
        const char* what;
        Layout layout;
        bool accepted;
    };
    const Case cases[] = {
        { "mono/mono", layout ({ Set::mono() }, { Set::mono() }), true },
        { "stereo/stereo", layout ({ Set::stereo() }, { Set::stereo() }), true },
        { "mono/stereo", layout ({ Set::mono() }, { Set::stereo() }), false },
        { "stereo/mono", layout ({ Set::stereo() }, { Set::mono() }), false },
        { "both disabled", layout ({ Set::disabled() }, { Set::disabled() }), false },
        { "no buses", layout ({}, {}), false },
        { "stereo in, no output bus", layout ({ Set::stereo() }, {}), false },
        { "5.1/5.1", layout ({ Set::create5point1() }, { Set::create5point1() }), false },
        { "discrete 1/discrete 1", layout ({ Set::discreteChannels (1) }, { Set::discreteChannels (1) }), false },
        { "stereo/stereo, extra buses ignored",
          layout ({ Set::stereo(), Set::mono() }, { Set::stereo(), Set::quadraphonic() }), true },
    };

    TamberlowAudioProcessor p;

    for (const auto& c : cases)
        EXPECT_EQ (p.isBusesLayoutSupported (c.layout), c.accepted) << c.what;
}

TEST (Processor, CreatePluginFilterMakesAProcessorWithAnEditor)
{
    // The factory returns a raw pointer; the unique_ptr owns it.
    std::unique_ptr<juce::AudioProcessor> p (createPluginFilter());
    ASSERT_NE (dynamic_cast<TamberlowAudioProcessor*> (p.get()), nullptr);

    std::unique_ptr<juce::AudioProcessorEditor> editor (p->createEditorIfNeeded());
    EXPECT_NE (editor, nullptr);
    // Releases the editor explicitly while the processor it refers to is still alive.
    editor.reset();
}
