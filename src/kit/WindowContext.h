#pragma once

#include "platform/PacingTimer.h"
#include "platform/ProgramFiles.h"


class ChoicesFile;
struct Module1;
class ResultsLog;
class SoundPlayer;
class RandomSource;
class ProgramLauncher;
class PianoInput;

// What every exercise window uses: the shared settings and the platform's services. The app layer
// wires the real ones (see app/AppContext); tests pass fakes where a case must be exact.
struct WindowContext {
    Module1& settings;
    ProgramFiles files;
    ResultsLog& log;
    SoundPlayer& sound;
    RandomSource& random;
    ProgramLauncher& launcher;
    PacingTimerFactory timers;
    // A digital piano answering beside the keys; null where there is none. The app layer
    // connects it to the windows; they only offer its menu items.
    PianoInput* piano = nullptr;
    // The history of answers, read by the practice that follows the pianist (empty: none).
    QString historyPath;
    // The pianist's own choices kept between runs of the program (practice.ini in the desktop's
    // config folder); null: they hold until the program closes.
    ChoicesFile* userSettings = nullptr;
};
