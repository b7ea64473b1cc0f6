/*
 * Scans a VST3 bundle with JUCE's hosting format and creates instances of the first class found.
 * scan stores that description and sets the scanned flag, and createInstance refuses to run until
 * a scan has succeeded; load does both in that order. A failed scan clears the flag, so a later
 * createInstance fails rather than using an older description.
 */
#include "PluginLoader.h"

juce::File PluginLoader::builtBundle() { return juce::File (TAMBERLOW_BUILT_BUNDLE); }

bool PluginLoader::scan (const juce::File& bundle, juce::String& error)
{
    scanned = false;

    // A bundle folder, or on Windows the module inside it (Contents/x86_64-win/Tamberlow.vst3).
    if (! bundle.exists())
    {
        error = "no VST3 bundle at '" + bundle.getFullPathName() + "'";
        return false;
    }

    juce::OwnedArray<juce::PluginDescription> found;
    // Only the path is passed; JUCE opens the module and lists its factory's classes.
    format.findAllTypesForFile (found, bundle.getFullPathName());

    if (found.isEmpty())
    {
        error = "'" + bundle.getFullPathName() + "' offers no VST3 plug-in";
        return false;
    }

    // When the factory offers several classes, only the first is kept.
    description = *found.getFirst();
    scanned = true;
    return true;
}

std::unique_ptr<juce::AudioPluginInstance> PluginLoader::createInstance (double sampleRate, int blockSize,
                                                                         juce::String& error)
{
    if (! scanned)
    {
        error = "no plug-in has been scanned";
        return nullptr;
    }

    auto instance = format.createInstanceFromDescription (description, sampleRate, blockSize, error);

    // JUCE can fail without giving a reason, so a fallback message keeps the one-line reason that
    // callers expect.
    if (instance == nullptr && error.isEmpty())
        error = "cannot create an instance of '" + description.name + "'";

    return instance;
}

std::unique_ptr<juce::AudioPluginInstance> PluginLoader::load (const juce::File& bundle, double sampleRate,
                                                               int blockSize, juce::String& error)
{
    if (! scan (bundle, error))
        return nullptr;

    return createInstance (sampleRate, blockSize, error);
}
