// libFuzzer target for restoring saved state: any bytes a host may hand to setStateInformation.
//
// Checked on every input, besides the sanitizers' own checks:
// - a block that is not ours (unsafe for JUCE's XML reader, unreadable, or another root tag) leaves
//   all six parameters as they were;
// - whatever is applied, every parameter holds a finite value within its range (whole numbers for
//   the rate and the switch);
// - the restoring flag is down again;
// - the next block of finite audio comes out finite.

#include "processor/PluginProcessor.h"
#include "processor/StateTextCheck.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

namespace
{
    struct Harness
    {
        juce::ScopedJuceInitialiser_GUI juce;
        TamberlowAudioProcessor processor;
        juce::AudioBuffer<float> buffer { 2, 256 };
        juce::MidiBuffer midi;

        Harness() { processor.prepareToPlay (48000.0, 256); }
    };

    Harness* harness = nullptr;

    [[noreturn]] void fail (const char* what)
    {
        std::fprintf (stderr, "state fuzzer: invariant broken: %s\n", what);
        std::abort();
    }

    std::array<float, 6> rawValues (const TamberlowAudioProcessor& p)
    {
        return { p.rateParam->load(),    p.depthParam->load(), p.attackParam->load(),
                 p.releaseParam->load(), p.shapeParam->load(), p.onParam->load() };
    }

    // Ours: a block whose text JUCE's reader can be given, that it reads as XML, with our root tag in
    // any letter case.
    bool isOurs (const uint8_t* data, size_t size)
    {
        if (! stateTextIsSafeToParse (data, (int) size))
            return false;

        const auto xml = juce::AudioProcessor::getXmlFromBinary (data, (int) size);
        return xml != nullptr && xml->getTagName().equalsIgnoreCase ("Tamberlow");
    }

    bool within (float v, float lo, float hi) { return std::isfinite (v) && v >= lo && v <= hi; }
    bool whole (float v) { return v == std::floor (v); }
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    harness = new Harness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > (size_t) std::numeric_limits<int>::max())
        return 0;

    auto& p = harness->processor;
    const auto before = rawValues (p);
    const bool ours = isOurs (data, size);

    p.setStateInformation (data, (int) size);

    const auto after = rawValues (p);

    if (! ours && std::memcmp (before.data(), after.data(), sizeof (before)) != 0)
        fail ("a block that is not ours changed a parameter");

    if (! within (after[0], 0.0f, 4.0f) || ! whole (after[0]))
        fail ("rate out of range");
    if (! within (after[1], 0.0f, 1.0f))
        fail ("depth out of range");
    if (! within (after[2], 0.5f, 20.0f))
        fail ("attack out of range");
    if (! within (after[3], 5.0f, 95.0f))
        fail ("release out of range");
    if (! within (after[4], -1.0f, 1.0f))
        fail ("shape out of range");
    if (! (after[5] == 0.0f || after[5] == 1.0f))
        fail ("on/off not 0 or 1");

    if (p.isRestoringState.load())
        fail ("restoring flag left raised");

    auto& buffer = harness->buffer;
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            buffer.setSample (ch, i, std::sin ((float) i * 0.05f) * 0.9f);

    p.processBlock (buffer, harness->midi);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (ch, i)))
                fail ("non-finite output for finite input");

    return 0;
}
