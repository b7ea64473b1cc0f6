#pragma once

#include "editor/DuckPalette.h"

#include <juce_data_structures/juce_data_structures.h>

// The per-user theme setting: key "theme", 1 for dark, anything else for light, 1 when absent.
namespace ThemeSetting
{
    inline constexpr const char* key = "theme";
    inline constexpr int dark = 1;
    inline constexpr int light = 0;

    // Where and how the settings file is kept; hand these to ApplicationProperties::setStorageParameters.
    juce::PropertiesFile::Options storageOptions();

    // The stored value, falling back to the all-users file and then to dark.
    int read (juce::ApplicationProperties& properties);

    // 1 chooses the dark palette, every other value the light one.
    const DuckPalette& paletteFor (int themeValue) noexcept;

    // Stores the value and saves at once; does nothing when there are no user settings.
    void store (juce::ApplicationProperties& properties, int themeValue);
}
