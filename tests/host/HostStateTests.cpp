/*
 * Checks saving and restoring state through the host. A state saved by an instance whose six
 * parameters were all changed must restore the same processor values and host-side values into a
 * fresh instance. Empty, foreign, truncated, scrambled or random component streams must leave a
 * fresh instance at its defaults, on both the processor's and the host's side, and still able to
 * process. changedInstance builds the source state and hostValues reads the normalised values the
 * host side holds.
 */
#include "HostedTamberlow.h"

#include <gtest/gtest.h>

namespace
{
    // Every parameter the host exposes, bypass included, in host order; callers compare either the
    // whole vector or its first six entries.
    std::vector<float> hostValues (juce::AudioPluginInstance& plugin)
    {
        std::vector<float> values;

        for (auto* p : plugin.getParameters())
            values.push_back (p->getValue());

        return values;
    }

    // An instance whose six parameters all differ from their defaults, after one processed block.
    std::unique_ptr<juce::AudioPluginInstance> changedInstance (HostPlayHead& playHead)
    {
        auto plugin = HostedTamberlow::createPrepared (playHead);

        if (plugin != nullptr)
        {
            // Each value differs from the defaults checked in the parameter tests: Rate 1.0 picks
            // the last choice, Release 0.9 gives 5 + 81 = 86.0, and On 0.0 turns ducking off.
            const float values[] = { 1.0f, 0.35f, 6.8f / 19.5f, 0.9f, 0.81f, 0.0f };
            const auto& params = plugin->getParameters();

            for (int i = 0; i < 6; ++i)
                params[i]->setValueNotifyingHost (values[i]);

            juce::AudioBuffer<float> block (2, HostedTamberlow::blockSize);
            block.clear();
            // As in the parameter tests, the processed block hands the host-side changes to the
            // processor, so a later getStateInformation sees them.
            BlockRenderer::processBlock (*plugin, playHead, block);
        }

        return plugin;
    }
}

TEST (HostState, SavedByOneInstanceRestoresIntoAFreshOne)
{
    HostPlayHead playHead;
    auto source = changedInstance (playHead);
    ASSERT_NE (source, nullptr);

    juce::MemoryBlock saved;
    source->getStateInformation (saved);

    auto restored = HostedTamberlow::createPrepared (playHead);
    ASSERT_NE (restored, nullptr);
    // Read before restoring, so the test can show that the restore changed something rather than
    // matching by chance.
    const auto defaults = HostedTamberlow::savedValues (*restored);
    restored->setStateInformation (saved.getData(), (int) saved.getSize());

    const auto values = HostedTamberlow::savedValues (*restored);
    ASSERT_EQ (values.size(), 6u);
    EXPECT_EQ (values, HostedTamberlow::savedValues (*source));
    EXPECT_NE (values, defaults);

    // The host's side of the parameters follows the restored processor.
    const auto expected = hostValues (*source);
    const auto got = hostValues (*restored);

    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR (got[i], expected[i], 1.0e-6f) << "parameter " << i;
}

TEST (HostState, ForeignOrBrokenStatesLeaveTheDefaults)
{
    HostPlayHead playHead;
    auto changed = changedInstance (playHead);
    ASSERT_NE (changed, nullptr);
    const auto good = HostedTamberlow::componentState (*changed);
    ASSERT_GT (good.getSize(), 100u);

    auto truncated = good;
    truncated.setSize (good.getSize() / 2);

    // Every byte of the XML text scrambled, the framing and the wrapper's trailer intact.
    auto garbled = good;
    // The stream is read as a four-byte little-endian marker, a four-byte text length, then the
    // text from byte 8; if the marker does not match, the length stays 0 and the assertion stops
    // the test.
    const auto textLength = juce::ByteOrder::littleEndianInt (good.getData()) == 0x21324356u
                                ? juce::ByteOrder::littleEndianInt (static_cast<const char*> (good.getData()) + 4)
                                : 0u;
    ASSERT_GT (textLength, 0u);
    // XOR with one fixed byte changes every byte of the text, while the framing before it and the
    // trailer after it stay as written.
    for (size_t i = 8; i < 8 + textLength; ++i)
        garbled[i] = (char) (garbled[i] ^ 0x5a);

    juce::MemoryBlock foreign;
    // Well-formed XML that even names duckdepth, but under a root element other than the plug-in's
    // own.
    juce::AudioProcessor::copyXmlToBinary (
        *juce::parseXML (R"(<OtherPlugin><PARAM id="duckdepth" value="0.25"/></OtherPlugin>)"), foreign);

    juce::MemoryBlock noise (300);
    // A fixed seed makes the bytes the same on every run, so a failure repeats.
    juce::Random random (42);
    for (size_t i = 0; i < noise.getSize(); ++i)
        noise[i] = (char) random.nextInt (256);

    struct Case
    {
        const char* what;
        juce::MemoryBlock component;
    };
    const Case cases[] = {
        { "empty block", {} },      { "another plug-in's state", foreign },
        { "truncated", truncated }, { "garbled", garbled },
        { "random bytes", noise },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto plugin = HostedTamberlow::createPrepared (playHead);
        ASSERT_NE (plugin, nullptr);
        const auto defaults = HostedTamberlow::savedValues (*plugin);
        const auto defaultHostValues = hostValues (*plugin);

        // Wrapped in the host's XML block, so each broken stream reaches the plug-in's own state
        // reading instead of being refused by the host.
        HostedTamberlow::setComponentState (*plugin, c.component);

        EXPECT_EQ (HostedTamberlow::savedValues (*plugin), defaults);
        // The host-side values must not drift either, even when the processor keeps its defaults.
        EXPECT_EQ (hostValues (*plugin), defaultHostValues);

        // Still alive and processing.
        juce::AudioBuffer<float> block (2, HostedTamberlow::blockSize);
        block.clear();
        BlockRenderer::processBlock (*plugin, playHead, block);
    }

    // Blocks the host itself cannot read never reach the plug-in.
    auto plugin = HostedTamberlow::createPrepared (playHead);
    ASSERT_NE (plugin, nullptr);
    const auto defaults = HostedTamberlow::savedValues (*plugin);
    // A null pointer with zero size, then noise that was never wrapped in the host's XML; neither
    // may change the saved values.
    plugin->setStateInformation (nullptr, 0);
    plugin->setStateInformation (noise.getData(), (int) noise.getSize());
    EXPECT_EQ (HostedTamberlow::savedValues (*plugin), defaults);
}
