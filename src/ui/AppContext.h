#pragma once

#include "exercise/PacingTimer.h"
#include "platform/ProgramFiles.h"

struct Module1;
class ResultsLog;
class SoundPlayer;
class RandomSource;
class ProgramLauncher;

// What the windows share: the settings and the platform's services. main() wires the real ones;
// tests pass fakes where a case must be exact.
struct AppContext {
    Module1& settings;
    ProgramFiles files;
    ResultsLog& log;
    SoundPlayer& sound;
    RandomSource& random;
    ProgramLauncher& launcher;
    PacingTimerFactory timers;
};
