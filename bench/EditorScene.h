#pragma once

class TamberlowAudioProcessor;

// What the benchmarks set up before building or painting an editor.

// Stores the per-user theme (ThemeSetting::dark or ::light) that the next editor built will read.
// Only under the benchmark's own HOME.
void storeTheme (int themeValue);

// A processor as the view sees it while a host plays: a level in every slice of the history (the
// output ducked by the current curve) and the playhead in the dip.
void showPlayingCycle (TamberlowAudioProcessor& processor);
