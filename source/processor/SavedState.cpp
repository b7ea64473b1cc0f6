#include "processor/PluginProcessor.h"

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

    const auto xml = getXmlFromBinary (data, sizeInBytes);

    // The root tag is matched without regard to case (as hasTagName does, minus its debug assertion
    // for a differently cased tag, which is a valid input here).
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (apvts.state.getType().toString()))
        return;

    isRestoringState.store (true, std::memory_order_release);
    apvts.replaceState (juce::ValueTree::fromXml (*xml));
    isRestoringState.store (false, std::memory_order_release);
}
