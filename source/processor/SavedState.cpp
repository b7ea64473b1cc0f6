#include "processor/PluginProcessor.h"
#include "processor/StateTextCheck.h"

#include <cmath>

namespace
{
    // A value that reads as NaN would pass the parameters' range conversion unclamped and reach the
    // engine as NaN (out-of-range and infinite values are clamped). Such an entry is dropped: the
    // parameter is then restored as for a state that does not mention it, to its default.
    void dropValuesThatAreNotNumbers (juce::XmlElement& root)
    {
        for (auto* child = root.getFirstChildElement(); child != nullptr;)
        {
            auto* next = child->getNextElement();

            if (std::isnan (child->getDoubleAttribute ("value")))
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

    dropValuesThatAreNotNumbers (*xml);

    isRestoringState.store (true, std::memory_order_release);
    apvts.replaceState (juce::ValueTree::fromXml (*xml));
    isRestoringState.store (false, std::memory_order_release);
}
