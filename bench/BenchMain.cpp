#include "BenchCases.h"

#include <juce_events/juce_events.h>

#include <cstdlib>

int main (int argc, char** argv)
{
    // Editors read and the benchmarks write the per-user theme file under HOME: keep them all in a
    // fresh folder, away from the real user's settings.
    const auto home = juce::File::createTempFile ("home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    registerEngineBenchmarks();
    registerStartupBenchmarks();
    registerFrameBenchmarks();

    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
    {
        home.deleteRecursively();
        return 1;
    }

    {
        // The processor and its editor expect a message thread: this one.
        const juce::ScopedJuceInitialiser_GUI juce;

        RatioTableReporter reporter;
        benchmark::RunSpecifiedBenchmarks (&reporter);
        reporter.print ({ engineTable(), startupTable(), frameTable() });
    }

    benchmark::Shutdown();
    home.deleteRecursively();
    return 0;
}
