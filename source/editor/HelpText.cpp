/*
 * Turns the compiled help.json resource into a map from key to text and serves lookups from a
 * cache that builds it once, on first need. The parser returns an empty map for missing bytes or
 * for JSON that is not an object.
 */
#include "editor/HelpText.h"

#include <BinaryData.h>

#include <cstring>

HelpMap parseHelpMap (const char* data, int size)
{
    HelpMap map;

    if (data == nullptr || size <= 0)
        return map;

    const auto parsed = juce::JSON::parse (juce::String::fromUTF8 (data, size));
    auto* object = parsed.getDynamicObject();

    if (object == nullptr)
        return map;

    for (const auto& property : object->getProperties())
    {
        const auto name = property.name.toString();

        if (name == "_comment")
            continue;

        map.emplace (name.toStdString(), property.value.toString());
    }

    return map;
}

HelpMap loadHelpMap()
{
    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        if (std::strcmp (BinaryData::originalFilenames[i], "help.json") == 0)
        {
            int size = 0;
            const auto* data = BinaryData::getNamedResource (BinaryData::namedResourceList[i], size);
            return parseHelpMap (data, size);
        }
    }

    // When the resource is absent the map is empty, and every lookup returns an empty text.
    return {};
}

HelpTextCache::HelpTextCache (std::function<HelpMap()> loaderToUse) : loader (std::move (loaderToUse)) {}

juce::String HelpTextCache::lookup (juce::StringRef helpKey)
{
    if (helpKey.isEmpty())
        return {};

    // If the loader throws, the flag stays unset and the next lookup tries the build again.
    std::call_once (buildOnce,
                    [this]
                    {
                        map = loader();
                        built.store (true);
                    });

    const auto found = map.find (juce::String (helpKey).toStdString());
    return found != map.end() ? found->second : juce::String();
}

bool HelpTextCache::isBuilt() const noexcept { return built.load(); }

juce::String lookupHelpText (juce::StringRef helpKey)
{
    // The static is initialised once, even when the first calls arrive at the same time.
    static HelpTextCache cache (loadHelpMap);
    return cache.lookup (helpKey);
}
