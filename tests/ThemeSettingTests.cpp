/*
 * Checks the two colour palettes and the theme setting kept in a JUCE properties file. It covers
 * the storage options, how stored text maps to a value and a palette, and that store writes at
 * once. It also covers that nothing is written without storage parameters, and that a key missing
 * from the user's file is read from the all-users file. Each test points HOME at a fresh folder
 * through TempHome, so every settings file it reads or writes is one it made itself.
 */
#include "editor/DuckPalette.h"
#include "editor/ThemeSetting.h"

#include "TempHome.h"

#include <gtest/gtest.h>

#include <unistd.h>

TEST (Palette, ColoursOfBothThemes)
{
    struct Row
    {
        const char* field;
        // A pointer to member lets one loop read the same field from both palettes.
        juce::Colour DuckPalette::*member;
        juce::uint32 dark;
        juce::uint32 light;
    };
    const Row rows[] = {
        { "background", &DuckPalette::backgroundColour, 0xff323e44, 0xffffffff },
        { "panel", &DuckPalette::panelColour, 0xff202036, 0xffffffff },
        { "outline", &DuckPalette::outlineColour, 0xff404060, 0xffa8b8d4 },
        { "control", &DuckPalette::controlColour, 0xff3a3a5c, 0xffffffff },
        { "grid", &DuckPalette::gridColour, 0xff555577, 0xff7090b8 },
        { "accent", &DuckPalette::accentColour, 0xff00d4ff, 0xff2070d0 },
        { "text", &DuckPalette::textColour, 0xffc8c8d8, 0xff1f3a5c },
        { "bar", &DuckPalette::barColour, 0xff3d6a8a, 0xff8fb8e8 },
        { "playhead", &DuckPalette::playheadColour, 0xff5ec77d, 0xff4ab86b },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.field);
        // Compared as packed ARGB, so alpha counts as well as colour.
        EXPECT_EQ ((darkPalette.*row.member).getARGB(), row.dark);
        EXPECT_EQ ((lightPalette.*row.member).getARGB(), row.light);
    }

    EXPECT_TRUE (darkPalette.isDark);
    EXPECT_FALSE (lightPalette.isDark);
}

TEST (ThemeSetting, StorageOptions)
{
    const TempHome home;
    const auto options = ThemeSetting::storageOptions();

    EXPECT_EQ (options.applicationName, "Tamberlow");
    EXPECT_EQ (options.filenameSuffix, "settings");
    EXPECT_EQ (options.folderName, "Quorvane");
    EXPECT_EQ (options.osxLibrarySubFolder, "Application Support");
    EXPECT_FALSE (options.commonToAllUsers);
    EXPECT_FALSE (options.ignoreCaseOfKeyNames);
    EXPECT_FALSE (options.doNotSave);
    // Saving is normally delayed by this many milliseconds, which is why
    // StoresAtOnceAndNextReaderSeesIt reads the file while the properties object still exists.
    EXPECT_EQ (options.millisecondsBeforeSaving, 3000);
    EXPECT_EQ (options.storageFormat, juce::PropertiesFile::storeAsXML);
    EXPECT_EQ (options.processLock, nullptr);
    // The default file resolves under the temporary HOME, at the path TempHome::settingsFile
    // gives.
    EXPECT_EQ (options.getDefaultFile(), home.settingsFile());
}

TEST (ThemeSetting, ReadsStoredValueAndChoosesPalette)
{
    struct Case
    {
        const char* what;
        const char* key;
        const char* stored;
        int value;
        const DuckPalette* palette;
    };
    // Only 1 chooses dark; 0, 2 and −1 all give light. Text that is not a number reads as 0, and
    // with no file the value is 1. Key names are case-sensitive, so "Theme" is not found and the
    // default 1 holds.
    const Case cases[] = {
        { "no file", nullptr, nullptr, 1, &darkPalette },
        { "1", "theme", "1", 1, &darkPalette },
        { "0", "theme", "0", 0, &lightPalette },
        { "2", "theme", "2", 2, &lightPalette },
        { "-1", "theme", "-1", -1, &lightPalette },
        { "not a number", "theme", "dark", 0, &lightPalette },
        { "key differing in case", "Theme", "0", 1, &darkPalette },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A new HOME per case, so no earlier case's file remains.
        const TempHome home;

        if (c.key != nullptr)
            home.writeSettings (c.key, c.stored);

        juce::ApplicationProperties properties;
        properties.setStorageParameters (ThemeSetting::storageOptions());

        const int value = ThemeSetting::read (properties);
        EXPECT_EQ (value, c.value);
        EXPECT_EQ (&ThemeSetting::paletteFor (value), c.palette);
    }
}

TEST (ThemeSetting, StoresAtOnceAndNextReaderSeesIt)
{
    const TempHome home;

    {
        juce::ApplicationProperties properties;
        properties.setStorageParameters (ThemeSetting::storageOptions());
        // Starting from a known 1 makes the stored 0 visible.
        ASSERT_EQ (ThemeSetting::read (properties), 1);

        ThemeSetting::store (properties, ThemeSetting::light);

        // Written before the properties object goes, not on its delayed-save timer.
        const auto xml = juce::parseXML (home.settingsFile());
        ASSERT_NE (xml, nullptr);
        EXPECT_TRUE (xml->hasTagName ("PROPERTIES"));
        auto* value = xml->getChildByAttribute ("name", "theme");
        ASSERT_NE (value, nullptr);
        EXPECT_TRUE (value->hasTagName ("VALUE"));
        // Light is stored as the text "0".
        EXPECT_EQ (value->getStringAttribute ("val"), "0");
    }

    juce::ApplicationProperties next;
    next.setStorageParameters (ThemeSetting::storageOptions());
    // A new properties object reads from disk, showing the value persisted.
    EXPECT_EQ (ThemeSetting::read (next), 0);

    ThemeSetting::store (next, ThemeSetting::dark);
    juce::ApplicationProperties third;
    third.setStorageParameters (ThemeSetting::storageOptions());
    EXPECT_EQ (ThemeSetting::read (third), 1);
}

TEST (ThemeSetting, WithoutUserSettingsReadsDarkAndStoresNothing)
{
    const TempHome home;
    juce::ApplicationProperties properties; // no storage parameters: JUCE gives no settings file

    EXPECT_EQ (ThemeSetting::read (properties), 1);
    ThemeSetting::store (properties, ThemeSetting::light);
    // Neither read nor store may create anything under HOME, not even the settings folder.
    EXPECT_EQ (home.folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

// The all-users file is JUCE's fallback for a key the per-user file lacks. It lives under /var, so the
// test runs only where it can create and remove the file itself, and uses an application name of its own
// so that editors opened by other test processes at the same time never see it.
TEST (ThemeSetting, FallsBackToAllUsersFile)
{
    const TempHome home;

    auto options = ThemeSetting::storageOptions();
    options.applicationName = "TamberlowFallbackCheck";
    options.commonToAllUsers = true;
    // The all-users path is found while the flag is on, then the flag is turned off so the
    // properties object uses the per-user file with the all-users file behind it.
    const auto commonFile = options.getDefaultFile();
    options.commonToAllUsers = false;

    const auto folder = commonFile.getParentDirectory();
    const bool folderExisted = folder.isDirectory();

    // Skips if the file already exists, since it would not be this test's, or if the folder cannot
    // be made or written.
    if (commonFile.exists() || ! folder.createDirectory() || access (folder.getFullPathName().toRawUTF8(), W_OK) != 0)
        GTEST_SKIP() << "cannot create " << commonFile.getFullPathName() << " safely";

    juce::XmlElement root ("PROPERTIES");
    auto* e = root.createNewChildElement ("VALUE");
    e->setAttribute ("name", "theme");
    e->setAttribute ("val", "0");
    const bool written = root.writeTo (commonFile);

    // −99 is no theme value, so a skipped read cannot pass the expectations below.
    int value = -99;
    int valueWithOwnKey = -99;

    if (written)
    {
        juce::ApplicationProperties properties;
        properties.setStorageParameters (options);
        value = ThemeSetting::read (properties);

        // A key in the per-user file wins over the fallback.
        ThemeSetting::store (properties, ThemeSetting::dark);
        juce::ApplicationProperties again;
        again.setStorageParameters (options);
        valueWithOwnKey = ThemeSetting::read (again);
    }

    // Clean-up runs before any assertion, so a failure still removes the file, and the folder only
    // if this test made it.
    commonFile.deleteFile();

    if (! folderExisted)
        folder.deleteFile();

    ASSERT_TRUE (written);
    EXPECT_EQ (value, 0);
    EXPECT_EQ (valueWithOwnKey, 1);
}
