/*
 * Times the processor's processBlock against two floors. One is a loop that only evaluates the
 * ducking curve per sample and applies it to both channels. The other is a constant multiply over
 * the same buffer. Every case processes 375 blocks of 512 samples per iteration from one fixed
 * noise block and counts samples as items. engineTable then divides each engine case by the floors
 * with matching settings.
 */
#include "BenchCases.h"

#include "processor/PluginProcessor.h"

#include <array>
#include <cmath>

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr double bpm = 120.0;
    constexpr int blockSize = 512;
    constexpr int numChannels = 2;

    // At 120 bpm with the default rate "1/4" a cycle is 24000 samples: 375 blocks of 512 are exactly
    // 8 cycles, so every iteration goes through the same phases and the cases compare like for like.
    constexpr int blocksPerIteration = 375;
    // 375 × 512 = 192000 samples: the item count each iteration reports.
    constexpr int samplesPerIteration = blocksPerIteration * blockSize;

    struct Settings
    {
        float attack = 2.0f;   // percent
        float release = 45.0f; // percent
        bool on = true;
    };

    constexpr Settings defaults {};
    // Fields are attack, release, on: attack 20 and release 95 are the top ends of the ranges the
    // state fuzzer checks (0.5–20 and 5–95).
    constexpr Settings everySampleInADip { 20.0f, 95.0f, true };
    // Same times as the defaults with only the switch off, so Engine/Off and Engine/Default differ
    // in that parameter alone.
    constexpr Settings effectOff { 2.0f, 45.0f, false };

    // A host transport playing at 120 bpm; the position is set before each block.
    struct PlayingTransport final : juce::AudioPlayHead
    {
        // Written by the benchmark loop before each processBlock; getPosition reports it with a
        // fixed tempo and the playing flag set.
        double ppq = 0.0;

        juce::Optional<PositionInfo> getPosition() const override
        {
            PositionInfo info;
            info.setBpm (bpm);
            info.setIsPlaying (true);
            info.setPpqPosition (ppq);
            return info;
        }
    };

    // Quarter notes at the start of a block: samples elapsed × beats per second ÷ sample rate.
    // Block 1 gives 512 × 2 / 48000 ≈ 0.0213, and the end of the last block would be 192000 × 2 /
    // 48000 = 8.
    double ppqOfBlock (int block) { return block * blockSize * (bpm / 60.0) / sampleRate; }

    // Converts a value in the parameter's own units to the normalised 0–1 value the parameter
    // interface takes. The pointer from getParameter is used directly, so id must name an existing
    // parameter.
    void setRaw (TamberlowAudioProcessor& p, const char* id, float raw)
    {
        auto* param = p.apvts.getParameter (id);
        param->setValueNotifyingHost (param->convertTo0to1 (raw));
    }

    void apply (TamberlowAudioProcessor& p, const Settings& settings)
    {
        setRaw (p, ParamIDs::attack, settings.attack);
        setRaw (p, ParamIDs::release, settings.release);
        setRaw (p, ParamIDs::on, settings.on ? 1.0f : 0.0f);
    }

    // Uniform noise in [-1, 1) from a fixed seed, so every case starts from identical samples.
    juce::AudioBuffer<float> noiseBlock()
    {
        juce::AudioBuffer<float> buffer (numChannels, blockSize);
        juce::Random random (1);

        for (int ch = 0; ch < numChannels; ++ch)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (ch, i, random.nextFloat() * 2.0f - 1.0f);

        return buffer;
    }

    // The same block is processed over and over, so its samples shrink towards zero. Every loop here
    // runs with denormals flushed (processBlock does so itself), which keeps the cost independent of
    // the values.
    void finishBlock (juce::AudioBuffer<float>& buffer)
    {
        // Makes the buffer count as read and written after each block, so the compiler cannot drop
        // or merge processing whose result is otherwise never used.
        benchmark::DoNotOptimize (buffer.getArrayOfWritePointers());
        benchmark::ClobberMemory();
    }

    // Parameters are applied and the transport attached before prepareToPlay. The block index
    // restarts at 0 every iteration, so ppq jumps from just under 8 back to 0. That is a whole
    // number of cycles, which lands on the same phase the playhead would have reached.
    void engine (benchmark::State& state, Settings settings)
    {
        TamberlowAudioProcessor processor;
        apply (processor, settings);
        PlayingTransport transport;
        processor.setPlayHead (&transport);
        processor.prepareToPlay (sampleRate, blockSize);

        auto buffer = noiseBlock();
        juce::MidiBuffer midi;

        for (auto _ : state)
        {
            for (int block = 0; block < blocksPerIteration; ++block)
            {
                transport.ppq = ppqOfBlock (block);
                processor.processBlock (buffer, midi);
                finishBlock (buffer);
            }
        }

        // The items-per-second rate this gives becomes ns per sample in the table.
        state.SetItemsProcessed (state.iterations() * samplesPerIteration);
    }

    // Baseline (i): the work no implementation can avoid, the curve once per sample at the phases the
    // engine goes through, applied to both channels.
    void curveLoop (benchmark::State& state, Settings settings)
    {
        // The values the engine reads: the parameters' range-snapped raw values.
        TamberlowAudioProcessor processor;
        apply (processor, settings);
        const float depth = processor.depthParam->load();
        const float attackShare = processor.attackParam->load() * 0.01f;
        const float releaseShare = processor.releaseParam->load() * 0.01f;
        const float shape = processor.shapeParam->load();
        const double beats = beatsPerCycle[static_cast<size_t> (processor.rateParam->load())];
        // Phase advance per sample, in cycles: bpm / (60 × sampleRate × beats). With one beat per
        // cycle that is 120 / 2880000 ≈ 4.17e-5, or 24000 samples per cycle.
        const double increment = bpm / ((sampleRate * 60.0) * beats);

        std::array<double, blocksPerIteration> blockStart {};
        // Each block's starting phase is its ppq in cycles with whole cycles dropped. It is
        // computed outside the timed loop, so only the per-sample work is measured.
        for (int block = 0; block < blocksPerIteration; ++block)
            blockStart[static_cast<size_t> (block)] = std::fmod (ppqOfBlock (block) / beats, 1.0);

        const juce::ScopedNoDenormals noDenormals;
        auto buffer = noiseBlock();
        float* const left = buffer.getWritePointer (0);
        float* const right = buffer.getWritePointer (1);

        for (auto _ : state)
        {
            for (size_t block = 0; block < blockStart.size(); ++block)
            {
                // Each block restarts from its own precomputed phase rather than carrying it over,
                // as the engine is given a new playhead position per block.
                double phase = blockStart[block];

                for (int i = 0; i < blockSize; ++i)
                {
                    const float gain = duckGainAtPhase (static_cast<float> (phase), depth, attackShare, releaseShare,
                                                        shape);
                    left[i] *= gain;
                    right[i] *= gain;

                    phase += increment;
                    // One subtraction is enough to wrap, since the increment is far below a whole
                    // cycle.
                    if (phase >= 1.0)
                        phase -= 1.0;
                }

                finishBlock (buffer);
            }
        }

        state.SetItemsProcessed (state.iterations() * samplesPerIteration);
    }

    // Baseline (ii): the memory floor, the same block multiplied by a constant.
    void memoryFloor (benchmark::State& state)
    {
        const juce::ScopedNoDenormals noDenormals;
        auto buffer = noiseBlock();

        for (auto _ : state)
        {
            for (int block = 0; block < blocksPerIteration; ++block)
            {
                for (int ch = 0; ch < numChannels; ++ch)
                    juce::FloatVectorOperations::multiply (buffer.getWritePointer (ch), 0.5f, blockSize);

                finishBlock (buffer);
            }
        }

        state.SetItemsProcessed (state.iterations() * samplesPerIteration);
    }
}

// These names must match the strings engineTable uses, or its rows print as not run.
void registerEngineBenchmarks()
{
    benchmark::RegisterBenchmark ("Engine/Default", engine, defaults);
    benchmark::RegisterBenchmark ("Engine/EverySampleInADip", engine, everySampleInADip);
    benchmark::RegisterBenchmark ("Engine/Off", engine, effectOff);
    benchmark::RegisterBenchmark ("CurveLoop/Default", curveLoop, defaults);
    benchmark::RegisterBenchmark ("CurveLoop/EverySampleInADip", curveLoop, everySampleInADip);
    benchmark::RegisterBenchmark ("MemoryFloor", memoryFloor);
}

TableSection engineTable()
{
    TableSection section;
    section.title = "Engine: processBlock, 48 kHz stereo, 512-sample blocks, playing at 120 bpm";
    section.unit = "ns/sample";
    // Items are samples, so nanoseconds are shown as they are.
    section.nsPerUnit = 1.0;
    section.baselineColumns = { "x (i) curve", "x (ii) memory" };
    // Ratios divide by the curve loop with the same settings and by the memory floor. A target of
    // 1.3 means (a) and (b) show met only when the engine takes at most 1.3 × its curve loop. Rows
    // with an empty first baseline print '-' there.
    section.rows = {
        { "(a) default parameters", "Engine/Default", { "CurveLoop/Default", "MemoryFloor" }, 1.3 },
        { "(b) attack 20 %, release 95 %",
          "Engine/EverySampleInADip",
          { "CurveLoop/EverySampleInADip", "MemoryFloor" },
          1.3 },
        { "(c) effect off", "Engine/Off", { "CurveLoop/Default", "MemoryFloor" } },
        { "(i) curve loop, default parameters", "CurveLoop/Default", { "", "MemoryFloor" } },
        { "(i) curve loop, attack 20 %, release 95 %", "CurveLoop/EverySampleInADip", { "", "MemoryFloor" } },
        { "(ii) memory floor", "MemoryFloor", {} },
    };
    return section;
}
