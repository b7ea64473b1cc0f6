#include "processor/PluginProcessor.h"
#include "processor/StateTextCheck.h"

namespace
{
    // A plain decimal number, as saved states hold them: an optional sign, digits with an optional
    // point, an optional exponent of at most three digits, spaces around.
    bool isPlainNumber (const juce::String& text)
    {
        const auto trimmed = text.trim();
        auto p = trimmed.getCharPointer();

        if (*p == '+' || *p == '-')
            ++p;

        int digits = 0;

        for (; p.isDigit(); ++p)
            ++digits;

        if (*p == '.')
            for (++p; p.isDigit(); ++p)
                ++digits;

        if (digits == 0)
            return false;

        if (*p == 'e' || *p == 'E')
        {
            ++p;

            if (*p == '+' || *p == '-')
                ++p;

            int exponentDigits = 0;

            for (; p.isDigit(); ++p)
                ++exponentDigits;

            if (exponentDigits == 0 || exponentDigits > 3)
                return false;
        }

        return p.isEmpty();
    }

    // JUCE reads a parameter's value with its own number parser, which lets NaN ("nan") through the
    // range conversion unclamped to the engine, and overflows an int on an exponent with many digits.
    // An entry whose value is not a plain number is dropped: the parameter is then restored as for a
    // state that does not mention it, to its default. Out-of-range values are clamped by JUCE.
    void dropEntriesWithUnreadableValues (juce::XmlElement& root)
    {
        for (auto* child = root.getFirstChildElement(); child != nullptr;)
        {
            auto* next = child->getNextElement();

            if (child->hasAttribute ("value") && ! isPlainNumber (child->getStringAttribute ("value")))
                root.removeChildElement (child, true);

            child = next;
        }
    }
}

void TamberlowAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    if (auto xml = apvts.copyState().createXml())
        copyXmlToBinary (*xml, destData);
}

void TamberlowAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // The standalone wrapper restores its own last session; we ignore it there.
    if (wrapperType == wrapperType_Standalone)
        return;

    if (! stateTextIsSafeToParse (data, sizeInBytes))
        return;

    const auto xml = getXmlFromBinary (data, sizeInBytes);

    // The root tag is matched without regard to case (as hasTagName does, minus its debug assertion
    // for a differently cased tag, which is a valid input here).
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (apvts.state.getType().toString()))
        return;

    dropEntriesWithUnreadableValues (*xml);

    isRestoringState.store (true, std::memory_order_release);
    apvts.replaceState (juce::ValueTree::fromXml (*xml));
    isRestoringState.store (false, std::memory_order_release);
}
