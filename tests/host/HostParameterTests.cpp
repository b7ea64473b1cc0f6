/*
 * Checks the parameters as a host sees them: seven in a fixed order, the processor's six followed
 * by the bypass the wrapper adds, each with its name, default and default text. It then checks
 * that normalised values set from the host side arrive in the processor's saved state as the
 * matching raw values and texts.
 */
#include "HostedTamberlow.h"

#include <gtest/gtest.h>

TEST (HostParameters, SixInLayoutOrderThenTheWrappersBypass)
{
    auto plugin = HostedTamberlow::create();
    ASSERT_NE (plugin, nullptr);

    struct Expected
    {
        const char* name;
        float defaultValue;
        const char* defaultText;
    };
    // Defaults are normalised values: Attack 1.5 / 19.5 shows 2.0, so its range starts at 0.5 and
    // spans 19.5; Release 40 / 90 shows 45.0, a 90-wide range from 5.0; Shape 0.3 on a span of -1
    // to 1 gives -1 + 0.6 = -0.40.
    const Expected expected[] = {
        { "Rate", 0.5f, "1/4" },           { "Depth", 0.8f, "0.80" },
        { "Attack", 1.5f / 19.5f, "2.0" }, { "Release", 40.0f / 90.0f, "45.0" },
        { "Shape", 0.3f, "-0.40" },        { "On/Off", 1.0f, "On" },
        { "Bypass", 0.0f, "Off" },
    };

    const auto& params = plugin->getParameters();
    ASSERT_EQ (params.size(), 7);
    // The bypass must sit last, at index 6, so the processor's parameters keep indices 0 to 5,
    // which the other tests address directly.
    EXPECT_EQ (plugin->getBypassParameter(), params[6]);

    for (int i = 0; i < 7; ++i)
    {
        const auto& e = expected[i];
        SCOPED_TRACE (e.name);
        auto* p = params[i];
        EXPECT_EQ (p->getName (100), e.name);
        // Normalised defaults such as 1.5 / 19.5 are not exact floats, so they are compared with a
        // tolerance.
        EXPECT_NEAR (p->getDefaultValue(), e.defaultValue, 1.0e-6f);
        EXPECT_NEAR (p->getValue(), e.defaultValue, 1.0e-6f);
        EXPECT_EQ (p->getText (p->getDefaultValue(), 100), e.defaultText);
        EXPECT_TRUE (p->isAutomatable());
    }
}

TEST (HostParameters, ValuesSetByTheHostReachTheProcessor)
{
    HostPlayHead playHead;
    auto plugin = HostedTamberlow::createPrepared (playHead);
    ASSERT_NE (plugin, nullptr);

    struct Change
    {
        const char* id;
        float normalised;
        float raw;
        const char* text;
    };
    // Raw values follow from the same ranges: Rate 0.75 over five choices picks index 3, Attack
    // 0.5 + 6.8 = 7.3, Release 5 + 75.5 = 80.5, Shape -1 + 0.81 * 2 = 0.62.
    const Change changes[] = {
        { "duckrate", 0.75f, 3.0f, "1/8" },          { "duckdepth", 0.35f, 0.35f, "0.35" },
        { "duckattack", 6.8f / 19.5f, 7.3f, "7.3" }, { "duckrelease", 75.5f / 90.0f, 80.5f, "80.5" },
        { "duckshape", 0.81f, 0.62f, "0.62" },       { "duckon", 0.0f, 0.0f, "Off" },
    };

    const auto defaults = HostedTamberlow::savedValues (*plugin);
    ASSERT_EQ (defaults.size(), 6u);

    const auto& params = plugin->getParameters();

    for (int i = 0; i < 6; ++i)
        params[i]->setValueNotifyingHost (changes[i].normalised);

    // The host hands the changes over with the next block, as a DAW does.
    juce::AudioBuffer<float> block (2, HostedTamberlow::blockSize);
    block.clear();
    BlockRenderer::processBlock (*plugin, playHead, block);

    const auto saved = HostedTamberlow::savedValues (*plugin);

    for (int i = 0; i < 6; ++i)
    {
        const auto& c = changes[i];
        SCOPED_TRACE (c.id);
        // Each change must differ from its default, or the check below would pass without the
        // value reaching the processor.
        EXPECT_NE (defaults.at (c.id), c.raw);
        // Raw values come back as attribute text from the component state's XML, so they are
        // compared with a tolerance.
        EXPECT_NEAR (saved.at (c.id), c.raw, 1.0e-5f);
        EXPECT_NEAR (params[i]->getValue(), c.normalised, 1.0e-6f);
        EXPECT_EQ (params[i]->getText (params[i]->getValue(), 100), c.text);
    }
}
