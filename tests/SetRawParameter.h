#pragma once

#include "processor/PluginProcessor.h"

// Sets a parameter by its raw (unnormalised) value, as the host would through its normalised one.
inline void setRaw (TamberlowAudioProcessor& p, const char* id, float raw)
{
    auto* param = p.apvts.getParameter (id);
    param->setValueNotifyingHost (param->convertTo0to1 (raw));
}
