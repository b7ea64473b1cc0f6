#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>

// Points HOME at a fresh empty folder for the lifetime of the object, then restores it and removes the folder.
struct TempHome
{
    TempHome() : previous (std::getenv ("HOME") != nullptr ? std::getenv ("HOME") : "")
    {
        folder.createDirectory();
        setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
    }

    ~TempHome()
    {
        setenv ("HOME", previous.toRawUTF8(), 1);
        folder.deleteRecursively();
    }

    // The per-user settings file as JUCE places it on Linux.
    juce::File settingsFile() const { return folder.getChildFile ("Quorvane/Tamberlow.settings"); }

    // Writes a settings file in JUCE's XML properties form with one value.
    void writeSettings (const juce::String& key, const juce::String& value) const
    {
        juce::XmlElement root ("PROPERTIES");
        auto* e = root.createNewChildElement ("VALUE");
        e->setAttribute ("name", key);
        e->setAttribute ("val", value);
        settingsFile().getParentDirectory().createDirectory();
        root.writeTo (settingsFile());
    }

    juce::String previous;
    juce::File folder { juce::File::createTempFile ("home") };
};
