#pragma once

#include <juce_core/juce_core.h>

// The built tamberlow-host command line, run as a user runs it.
namespace HostCli
{
    struct Result
    {
        int exitCode = -1;
        juce::String output; // stdout and stderr
    };

    // Runs `command` (by default the host itself, followed by `args`) and waits for it to finish.
    inline Result run (const juce::StringArray& args, juce::StringArray command = { TAMBERLOW_HOST_CLI })
    {
        command.addArray (args);
        juce::ChildProcess process;
        Result result;

        if (process.start (command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
        {
            result.output = process.readAllProcessOutput();
            process.waitForProcessToFinish (120000);
            result.exitCode = (int) process.getExitCode();
        }

        return result;
    }

    // A folder that is removed with everything in it when the object goes.
    struct TemporaryFolder
    {
        TemporaryFolder() { folder.createDirectory(); }
        ~TemporaryFolder() { folder.deleteRecursively(); }

        juce::File folder { juce::File::createTempFile ("tamberlow-host") };
    };
}
