/*
 * Checks what a host learns of the plug-in before and after creating it: the factory's description
 * (format, vendor, name, version, an effect category, two channels in and out), then an unprepared
 * instance's MIDI, latency, tail and precision answers, and finally which main-bus layouts that
 * instance accepts and applies.
 */
#include "HostedTamberlow.h"

#include <gtest/gtest.h>

TEST (HostIdentity, FactoryAndInstanceIntroduceTamberlow)
{
    const auto& d = HostedTamberlow::description();
    EXPECT_EQ (d.pluginFormatName, "VST3");
    EXPECT_EQ (d.name, "Tamberlow");
    EXPECT_EQ (d.manufacturerName, "Quorvane");
    EXPECT_EQ (d.version, "1.0.0");
    EXPECT_TRUE (d.category.contains ("Fx")) << d.category;
    EXPECT_FALSE (d.isInstrument);
    EXPECT_EQ (d.numInputChannels, 2);
    EXPECT_EQ (d.numOutputChannels, 2);

    // create() leaves the instance unprepared, so these answers come from the instance as the
    // factory built it.
    auto plugin = HostedTamberlow::create();
    ASSERT_NE (plugin, nullptr);
    EXPECT_EQ (plugin->getName(), "Tamberlow");
    EXPECT_FALSE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());
    EXPECT_FALSE (plugin->isMidiEffect());
    EXPECT_EQ (plugin->getLatencySamples(), 0);
    EXPECT_EQ (plugin->getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (plugin->supportsDoublePrecisionProcessing());
}

TEST (HostIdentity, OnlyEqualMonoOrStereoLayoutsAreAccepted)
{
    using Set = juce::AudioChannelSet;

    struct Case
    {
        const char* what;
        Set in, out;
        bool accepted;
    };
    // Only matching mono or stereo sets on both sides are accepted; a mismatched pair or any
    // multichannel set is refused.
    const Case cases[] = {
        { "mono/mono", Set::mono(), Set::mono(), true },
        { "stereo/stereo", Set::stereo(), Set::stereo(), true },
        { "mono/stereo", Set::mono(), Set::stereo(), false },
        { "stereo/mono", Set::stereo(), Set::mono(), false },
        { "5.1/5.1", Set::create5point1(), Set::create5point1(), false },
        { "quad/quad", Set::quadraphonic(), Set::quadraphonic(), false },
    };
    // Disabled buses are left out: a VST3 host may switch buses off at any time, and JUCE's wrapper
    // then feeds silence instead of asking the processor.

    auto plugin = HostedTamberlow::create();
    ASSERT_NE (plugin, nullptr);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.in);
        layout.outputBuses.add (c.out);

        // The bare query must give the same verdict that applying the layout gives below.
        EXPECT_EQ (plugin->checkBusesLayoutSupported (layout), c.accepted);

        // A refused layout leaves the current one; an accepted one is applied.
        const auto before = plugin->getBusesLayout();
        // Cases run on one instance, so each refused case must leave whatever layout the last
        // accepted case set.
        EXPECT_EQ (plugin->setBusesLayout (layout), c.accepted);
        // `before` is read inside the loop because an accepted case changes the layout the next
        // refused case must keep.
        EXPECT_TRUE (plugin->getBusesLayout() == (c.accepted ? layout : before));
    }
}
