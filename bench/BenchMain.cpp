#include "BenchCases.h"

#include <juce_events/juce_events.h>

int main (int argc, char** argv)
{
    // The processor and its editor expect a message thread: this one.
    const juce::ScopedJuceInitialiser_GUI juce;

    registerEngineBenchmarks();
    registerStartupBenchmarks();
    registerFrameBenchmarks();

    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    RatioTableReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    reporter.print ({ engineTable(), startupTable(), frameTable() });

    benchmark::Shutdown();
    return 0;
}
