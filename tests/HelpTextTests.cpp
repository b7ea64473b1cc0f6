/*
 * Tests the per-control help text. It checks that the help.json resource compiled into BinaryData
 * matches the expected file byte for byte and has the expected layout. It checks that the
 * generated resource lookup matches names by hash alone, and that parsing and lookup return the
 * right texts. helpEntries and expectedFile repeat the file's content, so any edit to help.json
 * has to be repeated here. The HelpTextCache tests check that the map is built lazily, exactly
 * once even when several threads look up at the same time, and never for an empty key.
 */
#include "editor/HelpText.h"

#include <BinaryData.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
    // The text of the file's "_comment" entry. The parser drops that key, as EachKeyGivesItsText
    // and the "comment only" case show, so it never becomes a help text.
    const char* const comment =
        "Per-control help text for the bottom messaging strip. Format: helpKey -> one-line description. The strip "
        "renders '<message> - <description>'. ASCII hyphens only (JUCE's default font has no em-dash glyph). Keys "
        "match APVTS param IDs for parameter controls, or 'action.*' for action buttons and non-param widgets.";

    struct HelpEntry
    {
        const char* key;
        const char* text;
    };

    // The eight keys in file order. LoadedMapHoldsTheEightTexts expects the loaded map to have
    // exactly this many entries.
    const HelpEntry helpEntries[] = {
        { "duckon", "Turns ducking on or off. Off leaves the audio untouched, handy for A/B." },
        { "duckrate", "How often the volume ducks, set as a note value. 1/4 is once per beat." },
        { "duckdepth", "How far the volume drops on each duck. 100% ducks to silence." },
        { "duckattack", "How fast the volume drops, as a share of one duck cycle." },
        { "duckrelease", "How long the volume takes to come back, as a share of one duck cycle." },
        { "duckshape", "Bend of the comeback. Negative snaps up late; positive recovers early." },
        { "action.theme", "Switch the theme between light and dark." },
        { "action.manual", "Opens the Tamberlow user manual in your browser." },
    };

    // Rebuilds the file the resource must equal. Every line, the last included, ends in CR LF. The
    // six parameter values are padded after the colon so their quotes line up.
    std::string expectedFile()
    {
        const std::string lines[] = {
            "{",
            std::string ("  \"_comment\": \"") + comment + "\",",
            "",
            "  \"duckon\":      \"Turns ducking on or off. Off leaves the audio untouched, handy for A/B.\",",
            "  \"duckrate\":    \"How often the volume ducks, set as a note value. 1/4 is once per beat.\",",
            "  \"duckdepth\":   \"How far the volume drops on each duck. 100% ducks to silence.\",",
            "  \"duckattack\":  \"How fast the volume drops, as a share of one duck cycle.\",",
            "  \"duckrelease\": \"How long the volume takes to come back, as a share of one duck cycle.\",",
            "  \"duckshape\":   \"Bend of the comeback. Negative snaps up late; positive recovers early.\",",
            "",
            "  \"action.theme\": \"Switch the theme between light and dark.\",",
            "  \"action.manual\": \"Opens the Tamberlow user manual in your browser.\"",
            "}",
        };

        std::string text;
        for (const auto& line : lines)
            text += line + "\r\n";
        return text;
    }

    // Wraps the embedded bytes using their explicit size rather than treating them as a
    // NUL-terminated string.
    std::string compiledFile() { return std::string (BinaryData::help_json, (size_t) BinaryData::help_jsonSize); }

    HelpMap parse (const std::string& text) { return parseHelpMap (text.data(), (int) text.size()); }
}

TEST (HelpResource, CompiledBytesAreTheFileExactly)
{
    const auto expected = expectedFile();
    // 1003 is the byte count of expectedFile's text. It is checked both as a literal and against
    // the rebuilt text, so a change on either side is caught.
    EXPECT_EQ (BinaryData::help_jsonSize, 1003);
    EXPECT_EQ ((size_t) BinaryData::help_jsonSize, expected.size());
    EXPECT_EQ (compiledFile(), expected);
}

TEST (HelpResource, LayoutOfTheFile)
{
    // Thirteen CR LF lines, ASCII only, blank lines 3 and 10, the six parameter texts opening at column 18.
    const auto text = compiledFile();
    std::vector<std::string> lines;
    size_t start = 0;

    // Splits the text on CR LF. start jumps past each separator, so after the loop it equals
    // text.size() only if the text ends in CR LF and leaves no partial line.
    for (size_t end; (end = text.find ("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back (text.substr (start, end - start));

    EXPECT_EQ (start, text.size()) << "the last line ends in CR LF too";
    ASSERT_EQ (lines.size(), 13u);

    for (char c : text)
        EXPECT_LT ((unsigned char) c, 0x80);

    for (size_t i = 0; i < lines.size(); ++i)
    {
        SCOPED_TRACE ("line " + std::to_string (i + 1));
        EXPECT_EQ (lines[i].find_first_of ("\r\n"), std::string::npos);
        EXPECT_EQ (lines[i].empty(), i == 2 || i == 9);

        if (i >= 3 && i <= 8)
        {
            // Finds the first quote after the first colon. In "  \"duckon\":      \"" the colon
            // sits at index 10 and six spaces follow, so the quote lands at index 17, which is
            // column 18.
            EXPECT_EQ (lines[i].find ("\"", lines[i].find (':')), 17u);
        }
    }
}

TEST (HelpResource, GeneratedResourceTables)
{
    ASSERT_EQ (BinaryData::namedResourceListSize, 1);
    EXPECT_STREQ (BinaryData::namedResourceList[0], "help_json");
    EXPECT_STREQ (BinaryData::originalFilenames[0], "help.json");
}

TEST (HelpResource, NamedResourceMatchesByHashOnly)
{
    // h = 31 * h + signed byte, wrapping at 32 bits.
    juce::uint32 hash = 0;
    // Each character is sign-extended through signed char before it is added, so a byte of 0x80 or
    // above would lower the hash. For these ASCII names the cast changes nothing.
    for (const char* p = "help_json"; *p != 0; ++p)
        hash = 31u * hash + (juce::uint32) (juce::int32) (signed char) *p;
    EXPECT_EQ (hash, 1297102630u);

    struct Case
    {
        const char* name;
        bool found;
    };
    // The collision: raising the first character by 1 adds 31 times the weight of the second, and
    // lowering the second by 31 cancels it exactly.
    const Case cases[] = {
        { "help_json", true },  { "iFlp_json", true }, // same hash: ('i' - 'h') * 31 == 'e' - 'F'
        { "help.json", false }, { "HELP_JSON", false }, { "", false }, { nullptr, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name != nullptr ? c.name : "(null)");
        // size starts at -7 so the test can see that a miss writes 0 instead of leaving the value
        // untouched.
        int size = -7;
        const char* data = BinaryData::getNamedResource (c.name, size);

        if (c.found)
        {
            EXPECT_EQ (data, BinaryData::help_json);
            EXPECT_EQ (size, 1003);
        }
        else
        {
            EXPECT_EQ (data, nullptr);
            EXPECT_EQ (size, 0);
        }
    }
}

TEST (HelpText, EachKeyGivesItsText)
{
    for (const auto& entry : helpEntries)
    {
        SCOPED_TRACE (entry.key);
        EXPECT_EQ (lookupHelpText (entry.key), juce::String (entry.text));
    }

    // Lookup is exact and case-sensitive: surrounding spaces are not trimmed, a bare prefix does
    // not match, and "_comment" is not a key.
    for (const char* key : { "_comment", "DuckOn", "DUCKRATE", "Action.Theme", "action.Manual", " duckon", "duckon ",
                             "action.", "nothing" })
    {
        SCOPED_TRACE (key);
        EXPECT_EQ (lookupHelpText (key), juce::String());
    }
}

TEST (HelpText, LoadedMapHoldsTheEightTexts)
{
    const auto map = loadHelpMap();
    EXPECT_EQ (map.size(), 8u);

    for (const auto& entry : helpEntries)
    {
        const auto found = map.find (entry.key);
        ASSERT_NE (found, map.end()) << entry.key;
        EXPECT_EQ (found->second, juce::String (entry.text));
    }
}

TEST (HelpText, ParserOnOddTexts)
{
    struct Case
    {
        const char* what;
        std::string json;
        std::vector<std::pair<std::string, juce::String>> expected;
    };
    // Anything that is not a single JSON object gives an empty map. Number values are kept as
    // their text, for example "0.5".
    const Case cases[] = {
        { "unparsable", "{ \"duckon\": \"text\", ", {} },
        { "not json at all", "duckon = text", {} },
        { "array", "[ { \"duckon\": \"text\" } ]", {} },
        { "plain string", "\"duckon\"", {} },
        { "empty object", "{}", {} },
        { "duplicated key keeps the last",
          "{ \"duckon\": \"first\", \"duckon\": \"second\" }",
          { { "duckon", "second" } } },
        { "number value", "{ \"duckon\": 42, \"duckrate\": 0.5 }", { { "duckon", "42" }, { "duckrate", "0.5" } } },
        { "comment only", "{ \"_comment\": \"note\" }", {} },
        { "comment differing in case is kept", "{ \"_Comment\": \"note\" }", { { "_Comment", "note" } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto map = parse (c.json);
        EXPECT_EQ (map.size(), c.expected.size());

        for (const auto& [key, text] : c.expected)
        {
            const auto found = map.find (key);
            ASSERT_NE (found, map.end()) << key;
            EXPECT_EQ (found->second, text);
        }
    }
}

TEST (HelpText, ParserTakesExactlyTheGivenBytes)
{
    const std::string text = "{ \"duckon\": \"text\" }trailing garbage";
    // 20 bytes is exactly the object up to its closing brace. 19 bytes cuts off the brace, so
    // parsing fails. Zero size, negative size and null data all give an empty map.
    EXPECT_EQ (parseHelpMap (text.data(), 20).size(), 1u);
    EXPECT_TRUE (parseHelpMap (text.data(), 19).empty());
    EXPECT_TRUE (parseHelpMap (text.data(), 0).empty());
    EXPECT_TRUE (parseHelpMap (text.data(), -1).empty());
    EXPECT_TRUE (parseHelpMap (nullptr, 20).empty());
}

TEST (HelpText, MapIsBuiltOnceAndNotForAnEmptyKey)
{
    std::atomic<int> builds { 0 };
    // The builder sleeps 50 ms so that the eight concurrent first lookups overlap one build in
    // progress.
    HelpTextCache cache (
        [&builds]
        {
            ++builds;
            std::this_thread::sleep_for (std::chrono::milliseconds (50));
            return HelpMap { { "key", "text" } };
        });

    // Empty keys, whether an empty literal or a default StringRef, return an empty string without
    // starting the build.
    EXPECT_EQ (cache.lookup (""), juce::String());
    EXPECT_EQ (cache.lookup (juce::StringRef()), juce::String());
    EXPECT_FALSE (cache.isBuilt());
    EXPECT_EQ (builds.load(), 0);

    // Concurrent first lookups: one builds, the rest wait for it and see its map.
    std::vector<std::thread> threads;
    std::vector<juce::String> results (8);
    for (size_t i = 0; i < results.size(); ++i)
        threads.emplace_back ([&cache, &results, i] { results[i] = cache.lookup ("key"); });
    for (auto& t : threads)
        t.join();

    EXPECT_TRUE (cache.isBuilt());
    EXPECT_EQ (builds.load(), 1);
    for (const auto& r : results)
        EXPECT_EQ (r, "text");

    // A missing key after the build returns empty and does not trigger a rebuild.
    EXPECT_EQ (cache.lookup ("other"), juce::String());
    EXPECT_EQ (builds.load(), 1);
}

TEST (HelpText, EmptyMapStaysEmpty)
{
    int builds = 0;
    HelpTextCache cache (
        [&builds]
        {
            ++builds;
            // "[1, 2]" is an array, so the built map is empty. The cache still counts it as built
            // and does not retry, so eight lookups cause a single build.
            return parseHelpMap ("[1, 2]", 6);
        });

    for (const auto& entry : helpEntries)
        EXPECT_EQ (cache.lookup (entry.key), juce::String());

    EXPECT_EQ (builds, 1);
}
