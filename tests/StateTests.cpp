/*
 * Checks how the processor saves and restores its parameters. It covers the layout of the saved
 * block, a round trip that is exact and byte-identical, acceptance of the root tag in any case,
 * and damaged or foreign blocks being refused without touching a parameter. It also covers how
 * unreadable or out-of-range values are read. Blocks are built either from parsed XML through
 * JUCE's binary wrapper, or from raw text behind a hand-written header so that text JUCE's reader
 * cannot handle still reaches the processor. A listener on depth counts the changes a restore
 * causes and records whether isRestoringState was raised during them.
 */
#include "SetRawParameter.h"
#include "processor/PluginProcessor.h"

#include <gtest/gtest.h>

namespace
{
    // Reads the six raw atomic values in a fixed order (rate, depth, attack, release, shape, on),
    // so whole states compare with one EXPECT_EQ on the arrays.
    std::array<float, 6> rawValues (const TamberlowAudioProcessor& p)
    {
        return { p.rateParam->load(),    p.depthParam->load(), p.attackParam->load(),
                 p.releaseParam->load(), p.shapeParam->load(), p.onParam->load() };
    }

    juce::MemoryBlock blockFromXml (const juce::String& xmlText)
    {
        juce::MemoryBlock block;
        // Text that does not parse gives an empty block rather than a failure, so callers must
        // pass well-formed XML to get any content.
        if (auto xml = juce::parseXML (xmlText))
            juce::AudioProcessor::copyXmlToBinary (*xml, block);
        return block;
    }

    // A block around text that is not parsed first (JUCE's reader may not survive it).
    juce::MemoryBlock blockFromText (const char* text)
    {
        juce::MemoryOutputStream out;
        // Writes the header LayoutOfTheBlock checks: magic number, text length, then text and a
        // zero byte. The length counts the text alone, so "abc" gives length 3 in a block of 4 + 4
        // + 3 + 1 = 12 bytes, and 12 − 9 = 3 as that test expects.
        out.writeInt (0x21324356);
        out.writeInt ((int) std::strlen (text));
        out.write (text, std::strlen (text));
        out.writeByte (0);
        return out.getMemoryBlock();
    }

    // Listens for parameter changes and records whether the restoring flag was up at the time.
    struct RestoreWatcher final : juce::AudioProcessorValueTreeState::Listener
    {
        explicit RestoreWatcher (TamberlowAudioProcessor& proc) : p (proc) {}
        void parameterChanged (const juce::String&, float) override
        {
            // Ors rather than assigns, so one change seen under the raised flag is enough even if
            // later changes come after it is lowered.
            sawRaisedFlag = sawRaisedFlag || p.isRestoringState.load();
            ++changes;
        }
        TamberlowAudioProcessor& p;
        bool sawRaisedFlag = false;
        int changes = 0;
    };
}

TEST (SavedState, LayoutOfTheBlock)
{
    TamberlowAudioProcessor p;
    juce::MemoryBlock block;
    // The block already holds eight bytes, and the checks read from offset 0, so they pass only if
    // getStateInformation replaces the contents instead of appending.
    block.append ("leftover", 8);
    p.getStateInformation (block);

    const auto* bytes = static_cast<const uint8_t*> (block.getData());
    // More than 9 bytes means the 8-byte header and the final zero plus at least one byte of text.
    ASSERT_GT (block.getSize(), 9u);
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes), 0x21324356u);
    // The stored length excludes the header and the trailing zero; a 300-byte block must carry
    // 291.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), (uint32_t) block.getSize() - 9);
    EXPECT_EQ (bytes[block.getSize() - 1], 0);

    const juce::String text (juce::CharPointer_UTF8 ((const char*) bytes + 8));
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <Tamberlow>")) << text;
    // The declaration and the root are joined by a space, so the whole document is one line.
    EXPECT_FALSE (text.containsChar ('\n'));

    auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getNumAttributes(), 0);
    juce::StringArray ids;
    for (auto* param : xml->getChildIterator())
    {
        EXPECT_EQ (param->getTagName(), "PARAM");
        // Exactly two attributes per entry, one being id; the root itself carries none.
        EXPECT_EQ (param->getNumAttributes(), 2);
        ids.add (param->getStringAttribute ("id"));
    }
    // Sorted so the check does not depend on the order entries are written in.
    ids.sort (false);
    EXPECT_EQ (ids,
               juce::StringArray ({ "duckattack", "duckdepth", "duckon", "duckrate", "duckrelease", "duckshape" }));
}

TEST (SavedState, RoundTripIsExactAndByteIdentical)
{
    TamberlowAudioProcessor a;
    // Values such as 7.3 and 80.5 are not round, so any inexact text conversion would show in the
    // exact float comparison below.
    setRaw (a, ParamIDs::rate, 4.0f);
    setRaw (a, ParamIDs::depth, 0.35f);
    setRaw (a, ParamIDs::attack, 7.3f);
    setRaw (a, ParamIDs::release, 80.5f);
    setRaw (a, ParamIDs::shape, 0.62f);
    setRaw (a, ParamIDs::on, 0.0f);

    juce::MemoryBlock saved;
    a.getStateInformation (saved);

    TamberlowAudioProcessor b;
    b.setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_EQ (rawValues (b), rawValues (a));
    // The restoring flag must be lowered again once setStateInformation returns.
    EXPECT_FALSE (b.isRestoringState.load());

    juce::MemoryBlock again;
    b.getStateInformation (again);
    // Saving the restored processor must reproduce the saved bytes, which catches drift in number
    // formatting or entry order.
    EXPECT_EQ (again, saved);
}

TEST (SavedState, RootTagMatchedIgnoringCase)
{
    TamberlowAudioProcessor p;
    RestoreWatcher watcher (p);
    p.apvts.addParameterListener (ParamIDs::depth, &watcher);

    // Only depth is given, under a root whose case differs from "Tamberlow".
    const auto block = blockFromXml (R"(<tamberLOW><PARAM id="duckdepth" value="0.25"/></tamberLOW>)");
    p.setStateInformation (block.getData(), (int) block.getSize());

    EXPECT_FLOAT_EQ (p.depthParam->load(), 0.25f);
    EXPECT_GT (watcher.changes, 0);
    EXPECT_TRUE (watcher.sawRaisedFlag);
    EXPECT_FALSE (p.isRestoringState.load());
    p.apvts.removeParameterListener (ParamIDs::depth, &watcher);
}

TEST (SavedState, RejectedBlocksChangeNothing)
{
    auto withBytes = [] (std::initializer_list<uint8_t> bytes)
    { return juce::MemoryBlock (bytes.begin(), bytes.size()); };

    auto valid = blockFromXml (R"(<Tamberlow><PARAM id="duckdepth" value="0.25"/></Tamberlow>)");
    auto otherMagic = valid;
    // Flips every bit of the magic number's first byte.
    static_cast<uint8_t*> (otherMagic.getData())[0] ^= 0xff;
    auto zeroLength = valid;
    std::memset (static_cast<char*> (zeroLength.getData()) + 4, 0, 4);
    auto topBitLength = valid;
    // Byte 7 is the top byte of the little-endian length, so the length read has its top bit set.
    static_cast<uint8_t*> (topBitLength.getData())[7] = 0x80;
    auto garbled = valid;
    std::memset (static_cast<char*> (garbled.getData()) + garbled.getSize() - 16, '#', 10); // closing tags
    auto truncated = valid;
    // Leaves the header and only 12 bytes of text while the length field still claims the whole
    // text.
    truncated.setSize (20);

    // A malformed UTF-8 sequence near the end of the text used to make JUCE's parser read past it.
    juce::MemoryOutputStream overread;
    juce::Base64::convertFromBase64 (
        overread,
        "VkMyIWYAAAA8P3htbCB2Zevr6+vr6+vr6+vr6+vr6+vr6+vr6+vr6+vr6+vr6+vr6+vr6+vr6+vr6+vr6+vr6+vr6+vr6+tyc2lv"
        "bj0iMS4wIiBlbmNvZGluZz0iVVRGLTgiPz4gPE90aGVyUGx1Z2luPjxQQVJhbHVlPSI4MC41IlZDLz48UCB2YWx1ZT0iMC4yNSIv"
        "PjwvT3RoZXJQbHVnaW4+AA==");
    auto malformed = valid;
    // A byte in 0xe0–0xef starts a three-byte UTF-8 sequence, and the bytes after it are plain
    // ASCII, so the sequence is malformed.
    static_cast<uint8_t*> (malformed.getData())[malformed.getSize() - 14] = 0xeb; // inside the closing tag

    struct Case
    {
        const char* what;
        juce::MemoryBlock block;
    };
    const Case cases[] = {
        { "empty", {} },
        { "8 bytes", withBytes ({ 0x56, 0x43, 0x32, 0x21, 0x01, 0, 0, 0 }) },
        { "another magic number", otherMagic },
        { "length 0", zeroLength },
        { "length with top bit set", topBitLength },
        { "garbled text", garbled },
        { "truncated", truncated },
        { "malformed UTF-8 that JUCE over-reads", overread.getMemoryBlock() },
        { "our state with a malformed UTF-8 sequence", malformed },
        // JUCE's reader loops forever on a processing instruction followed by text inside an element.
        { "processing instruction inside the root",
          blockFromText (
              R"(<?xml version="1.0"?> <Tamberlow><PARAM id="duckdepth" value="0.25"/><?x?>a</Tamberlow>)") },
        { "unterminated character reference at the end",
          blockFromText (R"(<Tamberlow><PARAM id="duckdepth" value="0.25"/>&#x2C0)") },
        { "comment", blockFromText (R"(<Tamberlow><PARAM id="duckdepth" value="0.25"/><!-- x --></Tamberlow>)") },
        { "processing instruction before the declaration",
          blockFromText (R"(<?x?><?xml version="1.0"?> <Tamberlow><PARAM id="duckdepth" value="0.25"/></Tamberlow>)") },
        { "another plug-in's state",
          blockFromXml (R"(<OtherPlugin><PARAM id="duckdepth" value="0.25"/></OtherPlugin>)") },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A fresh processor per case, so one case's leftovers cannot hide another's effect.
        TamberlowAudioProcessor p;
        RestoreWatcher watcher (p);
        p.apvts.addParameterListener (ParamIDs::depth, &watcher);
        const auto before = rawValues (p);

        p.setStateInformation (c.block.getData(), (int) c.block.getSize());

        // A refused block leaves every raw value as it was, sends the depth listener nothing and
        // leaves the restoring flag down.
        EXPECT_EQ (rawValues (p), before);
        EXPECT_EQ (watcher.changes, 0);
        EXPECT_FALSE (p.isRestoringState.load());
        p.apvts.removeParameterListener (ParamIDs::depth, &watcher);
    }
}

TEST (SavedState, UnreadableValuesCountAsAbsentAndOthersAreClamped)
{
    const char* ids[] = { ParamIDs::rate,    ParamIDs::depth, ParamIDs::attack,
                          ParamIDs::release, ParamIDs::shape, ParamIDs::on };

    // A whole state with one entry's value replaced (or the entry left out, for a null text).
    auto stateWith = [&] (int index, const char* text)
    {
        // Base values, in the order of ids; index picks the entry that text replaces.
        const char* values[] = { "3", "0.5", "4", "60", "0.2", "0" };
        juce::String xml ("<Tamberlow>");
        for (int i = 0; i < 6; ++i)
            if (i != index || text != nullptr)
                xml << "<PARAM id=\"" << ids[i] << "\" value=\"" << (i == index ? text : values[i]) << "\"/>";
        return blockFromXml (xml + "</Tamberlow>");
    };

    auto restored = [] (const juce::MemoryBlock& block)
    {
        TamberlowAudioProcessor p;
        setRaw (p, ParamIDs::depth, 0.1f); // not the default, so a kept value shows
        p.setStateInformation (block.getData(), (int) block.getSize());
        return rawValues (p);
    };

    // Only plain numbers are read: NaN would get past the range conversion, and JUCE's parser overflows
    // on a long exponent. Such an entry is treated as missing.
    for (int i = 0; i < 6; ++i)
        for (const char* text :
             { "nan", "-NaN", "inf", "abc", "", "1e", "1e-45000000000000000000000000000000000000001" })
        {
            SCOPED_TRACE (juce::String (ids[i]) + " = " + text);
            // A bad entry must give the same result as leaving that entry out, whatever an absent
            // value becomes.
            EXPECT_EQ (restored (stateWith (i, text)), restored (stateWith (i, nullptr)));
        }

    // Out-of-range values end at the nearest end of the range.
    struct Case
    {
        int index;
        const char* text;
        float expected;
    };
    // Expected values are the nearest range ends these cases imply: rate 0 to 4, depth up to 1,
    // attack from 0.5, release up to 95, shape from −1, on up to 1. 1e999 is read and clamped.
    // Surrounding spaces, an upper-case exponent, a leading plus and a bare leading or trailing
    // point still count as plain numbers.
    const Case cases[] = {
        { 0, "9", 4.0f },      { 0, "-1", 0.0f },   { 1, "1e999", 1.0f }, { 2, "-1e39", 0.5f },
        { 3, " 1E9 ", 95.0f }, { 4, "-7.", -1.0f }, { 5, "+5", 1.0f },    { 1, ".25", 0.25f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (ids[c.index]) + " = " + c.text);
        // Only the replaced entry is compared, by its index, since rawValues uses the order of
        // ids.
        EXPECT_EQ (restored (stateWith (c.index, c.text))[(size_t) c.index], c.expected);
    }
}
