#pragma once

#include "processor/DuckGainCurve.h"
#include "processor/ParameterLayout.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>

// Number of equal slices of a duck cycle in the level history.
inline constexpr int numPeakBins = 96;

// The plug-in instance. Members that the editor uses are public and read directly.
class TamberlowAudioProcessor : public juce::AudioProcessor
{
public:
    TamberlowAudioProcessor();
    ~TamberlowAudioProcessor() override;

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    juce::AudioProcessorValueTreeState apvts;

    // Raw (unnormalised) parameter values, fetched once so the audio thread never looks up by ID.
    std::atomic<float>* rateParam = nullptr;
    std::atomic<float>* depthParam = nullptr;
    std::atomic<float>* attackParam = nullptr;
    std::atomic<float>* releaseParam = nullptr;
    std::atomic<float>* shapeParam = nullptr;
    std::atomic<float>* onParam = nullptr;

    // Engine state: touched only by prepareToPlay and processBlock.
    double currentSampleRate = 44100.0;
    double phase = 0.0;
    double lastBpm = 120.0;
    float smoothedGain = 1.0f;
    float smoothingCoeff = 0.0f;
    int currentBin = 0;
    float binPeakOut = 0.0f;
    float binPeakIn = 0.0f;

    // Display values, written by the audio thread and read by the editor.
    std::array<std::atomic<float>, numPeakBins> outputPeaks {};
    std::array<std::atomic<float>, numPeakBins> inputPeaks {};
    std::atomic<float> uiPhase { 0.0f };
    std::atomic<float> uiGain { 1.0f };
    std::atomic<bool> uiIsPlaying { false };

    std::atomic<double> standaloneBpm { 120.0 };

    // True only while a saved state is being applied; the editor stays quiet meanwhile.
    std::atomic<bool> isRestoringState { false };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TamberlowAudioProcessor)
};
