/*
 * Sets up a stereo-in, stereo-out processor whose parameter tree is built from
 * createParameterLayout, and gives the host its fixed answers for name, MIDI, tail, programs and
 * bus layouts. The constructor caches one raw atomic pointer per parameter, which processBlock
 * reads on every block. Those pointers are fetched in the constructor body, after apvts exists in
 * the initialiser list, so they are valid for the processor's whole lifetime.
 */
#include "processor/PluginProcessor.h"

#include "editor/PluginEditor.h"

TamberlowAudioProcessor::TamberlowAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      apvts (*this, nullptr, juce::Identifier ("Tamberlow"), createParameterLayout())
{
    rateParam = apvts.getRawParameterValue (ParamIDs::rate);
    depthParam = apvts.getRawParameterValue (ParamIDs::depth);
    attackParam = apvts.getRawParameterValue (ParamIDs::attack);
    releaseParam = apvts.getRawParameterValue (ParamIDs::release);
    shapeParam = apvts.getRawParameterValue (ParamIDs::shape);
    onParam = apvts.getRawParameterValue (ParamIDs::on);
}

TamberlowAudioProcessor::~TamberlowAudioProcessor() = default;

const juce::String TamberlowAudioProcessor::getName() const { return "Tamberlow"; }

void TamberlowAudioProcessor::releaseResources() {}

double TamberlowAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool TamberlowAudioProcessor::acceptsMidi() const { return false; }
bool TamberlowAudioProcessor::producesMidi() const { return false; }

juce::AudioProcessorEditor* TamberlowAudioProcessor::createEditor()
{
    // The caller takes ownership of the new editor, as AudioProcessor::createEditor requires.
    return new TamberlowAudioProcessorEditor (*this);
}

bool TamberlowAudioProcessor::hasEditor() const { return true; }

int TamberlowAudioProcessor::getNumPrograms() { return 1; }
int TamberlowAudioProcessor::getCurrentProgram() { return 0; }
void TamberlowAudioProcessor::setCurrentProgram (int) {}
const juce::String TamberlowAudioProcessor::getProgramName (int) { return {}; }
void TamberlowAudioProcessor::changeProgramName (int, const juce::String&) {}

bool TamberlowAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto input = layouts.getMainInputChannelSet();

    // Only mono to mono or stereo to stereo is accepted; mismatched counts such as mono in with
    // stereo out are refused here.
    if (input != layouts.getMainOutputChannelSet())
        return false;

    return input == juce::AudioChannelSet::mono() || input == juce::AudioChannelSet::stereo();
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new TamberlowAudioProcessor(); }
