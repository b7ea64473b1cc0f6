#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

// Help key (UTF-8, compared byte for byte) to its one-line description.
using HelpMap = std::unordered_map<std::string, juce::String>;

// Builds the map from the bytes of a help-text JSON object; "_comment" is skipped. Empty when the
// bytes are missing or are not a JSON object.
HelpMap parseHelpMap (const char* data, int size);

// Builds the map from the compiled help.json resource.
HelpMap loadHelpMap();

// The description of a help key, or an empty text. The first lookup with a non-empty key builds the map.
juce::String lookupHelpText (juce::StringRef helpKey);

// A map built once, on the first lookup with a non-empty key; concurrent first lookups wait for one build.
class HelpTextCache
{
public:
    explicit HelpTextCache (std::function<HelpMap()> loaderToUse);

    juce::String lookup (juce::StringRef helpKey);
    bool isBuilt() const noexcept;

private:
    std::function<HelpMap()> loader;
    std::once_flag buildOnce;
    HelpMap map;
    std::atomic<bool> built { false };

    JUCE_DECLARE_NON_COPYABLE (HelpTextCache)
};
