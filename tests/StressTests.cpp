#include "TestPlayHead.h"
#include "processor/PluginProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <thread>

// Three threads at once, as a host drives the plug-in: the audio thread processing blocks, the message
// thread reading the display values (as the curve view does 30 times a second) and moving parameters,
// and a host thread saving and restoring the state and setting parameters. Meant to run under
// ThreadSanitizer; without it, it still checks that nothing breaks.

namespace
{
    int stressSeconds()
    {
        if (const char* text = std::getenv ("TAMBERLOW_STRESS_SECONDS"))
            return std::max (1, std::atoi (text));

        return 3;
    }

    void setRaw (juce::RangedAudioParameter& param, float raw)
    {
        param.beginChangeGesture();
        param.setValueNotifyingHost (param.convertTo0to1 (raw));
        param.endChangeGesture();
    }

    void audioThread (TamberlowAudioProcessor& p, const std::atomic<bool>& stop, std::atomic<int>& blocks,
                      std::atomic<int>& badSamples)
    {
        TestPlayHead head;
        p.setPlayHead (&head);
        p.prepareToPlay (48000.0, 512);

        juce::AudioBuffer<float> buffer (2, 512);
        juce::MidiBuffer midi;
        juce::Random random (1);
        double ppq = 0.0;

        for (int block = 0; ! stop.load(); ++block)
        {
            // Transport situations change every few blocks; a host re-prepares between blocks now and then.
            head.playing = (block / 50) % 2 == 0;
            head.hasPosition = block % 97 != 0;
            head.bpm = 60.0 + (block / 20) % 120;
            head.ppq = ppq;

            if (block % 1000 == 999)
                p.prepareToPlay (block % 2000 == 999 ? 44100.0 : 48000.0, 512);

            const int n = 1 + random.nextInt (512);
            buffer.setSize (2, n, false, false, true);
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < n; ++i)
                    buffer.setSample (ch, i, random.nextFloat() * 2.0f - 1.0f);

            p.processBlock (buffer, midi);

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < n; ++i)
                    if (! std::isfinite (buffer.getSample (ch, i)))
                        ++badSamples;

            ppq += n * (*head.bpm / 60.0) / 48000.0;
            blocks.store (block + 1);
        }

        p.setPlayHead (nullptr);
    }

    void hostThread (TamberlowAudioProcessor& p, const std::atomic<bool>& stop, std::atomic<int>& restores)
    {
        juce::Random random (2);
        const auto& params = p.getParameters();

        for (int round = 0; ! stop.load(); ++round)
        {
            juce::MemoryBlock saved;
            p.getStateInformation (saved);

            auto* param = dynamic_cast<juce::RangedAudioParameter*> (params[random.nextInt (params.size())]);
            setRaw (*param, param->convertFrom0to1 (random.nextFloat()));

            p.setStateInformation (saved.getData(), (int) saved.getSize());
            restores.store (round + 1);

            std::this_thread::sleep_for (std::chrono::microseconds (200));
        }
    }

    // Closes an editor the way a host does: the processor is told first.
    struct EditorCloser
    {
        TamberlowAudioProcessor& p;
        void operator() (juce::AudioProcessorEditor* e) const
        {
            p.editorBeingDeleted (e);
            delete e;
        }
    };

    // The message thread's part: the plug-in's editor, open and repainted 30 times a second, plus a
    // timer that reads the display values and moves parameters the way controls and automation do.
    struct MessageThreadLoad final : juce::Timer
    {
        explicit MessageThreadLoad (TamberlowAudioProcessor& proc)
            : p (proc),
              rateAttachment (*p.apvts.getParameter (ParamIDs::rate), [this] (float v) { shownRate = v; }),
              depthAttachment (*p.apvts.getParameter (ParamIDs::depth), [this] (float v) { shownDepth = v; })
        {
            rateAttachment.sendInitialUpdate();
            depthAttachment.sendInitialUpdate();
            startTimerHz (30);
        }

        void timerCallback() override
        {
            ++ticks;

            // The editor's own timers run too; this paints the whole window as a repaint would.
            editor->createComponentSnapshot (editor->getLocalBounds());

            // What a repaint reads.
            float sum = p.uiPhase.load (std::memory_order_acquire) + p.uiGain.load (std::memory_order_acquire);
            sum += p.uiIsPlaying.load (std::memory_order_acquire) ? 1.0f : 0.0f;
            for (int b = 0; b < numPeakBins; ++b)
                sum += p.outputPeaks[(size_t) b].load (std::memory_order_acquire)
                       + p.inputPeaks[(size_t) b].load (std::memory_order_acquire);
            sum += p.depthParam->load() + p.attackParam->load() + p.releaseParam->load() + p.shapeParam->load();
            sum += p.isRestoringState.load (std::memory_order_acquire) ? 1.0f : 0.0f;
            readValuesFinite = readValuesFinite && std::isfinite (sum);

            // A user moving controls, and host automation arriving on the message thread.
            rateAttachment.setValueAsCompleteGesture ((float) (ticks % 5));
            depthAttachment.setValueAsCompleteGesture ((float) (ticks % 100) * 0.01f);
            setRaw (*p.apvts.getParameter (ParamIDs::shape), (float) (ticks % 200) * 0.01f - 1.0f);
        }

        TamberlowAudioProcessor& p;
        std::unique_ptr<juce::AudioProcessorEditor, EditorCloser> editor { p.createEditorIfNeeded(),
                                                                           EditorCloser { p } };
        juce::ParameterAttachment rateAttachment, depthAttachment;
        float shownRate = 0.0f, shownDepth = 0.0f;
        int ticks = 0;
        bool readValuesFinite = true;
    };
}

TEST (Concurrency, AudioMessageAndHostThreadsTogether)
{
    TamberlowAudioProcessor p;
    std::atomic<bool> stop { false };
    std::atomic<int> blocks { 0 }, badSamples { 0 }, restores { 0 };

    int ticks = 0;
    bool readValuesFinite = false;
    {
        MessageThreadLoad load (p);

        std::thread audio (audioThread, std::ref (p), std::cref (stop), std::ref (blocks), std::ref (badSamples));
        std::thread host (hostThread, std::ref (p), std::cref (stop), std::ref (restores));

        // Runs the message loop on this (the message) thread until the time is up.
        juce::Timer::callAfterDelay (stressSeconds() * 1000,
                                     [] { juce::MessageManager::getInstance()->stopDispatchLoop(); });
        juce::MessageManager::getInstance()->runDispatchLoop();

        stop = true;
        audio.join();
        host.join();

        ticks = load.ticks;
        readValuesFinite = load.readValuesFinite;
    }

    EXPECT_GT (blocks.load(), 100);
    EXPECT_GT (restores.load(), 10);
    EXPECT_GT (ticks, 10);
    EXPECT_EQ (badSamples.load(), 0);
    EXPECT_TRUE (readValuesFinite);
    EXPECT_FALSE (p.isRestoringState.load());
}
