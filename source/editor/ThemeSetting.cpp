/*
 * Keeps the theme choice in a per-user properties file: storageOptions gives its location and
 * format, read fetches the stored value with dark as the default, store writes it back and saves,
 * and paletteFor turns the value into a palette.
 */
#include "editor/ThemeSetting.h"

namespace ThemeSetting
{
    juce::PropertiesFile::Options storageOptions()
    {
        juce::PropertiesFile::Options options;
        options.applicationName = "Tamberlow";
        options.filenameSuffix = "settings";
        options.folderName = "Quorvane";
        options.osxLibrarySubFolder = "Application Support";
        return options;
    }

    int read (juce::ApplicationProperties& properties)
    {
        // The first call opens the per-user file with the all-users file as its fallback.
        if (auto* settings = properties.getUserSettings())
            return settings->getIntValue (key, dark);

        return dark;
    }

    // Only dark selects the dark palette, so any other stored value, such as 7 from a hand-edited
    // file, gives the light one.
    const DuckPalette& paletteFor (int themeValue) noexcept { return themeValue == dark ? darkPalette : lightPalette; }

    void store (juce::ApplicationProperties& properties, int themeValue)
    {
        if (auto* settings = properties.getUserSettings())
        {
            settings->setValue (key, themeValue);
            settings->saveIfNeeded();
        }
    }
}
