#pragma once

#include "settings/Module1.h"
#include "log/ResultsLog.h"
#include "cores/exercise/ExerciseCore.h"
#include "support/Fakes.h"
#include "support/TempProgramDir.h"

// The collaborators of an exercise in a test: a temporary program directory with the real results
// log in it, and fake time, sound, chance and timers. Fixtures derive from it and add what they test.
struct FakeProgram {
    ExerciseServices services() { return {settings, sound, log, timers.factory()}; }
    QByteArray logBytes() const { return dir.read(QStringLiteral("Results Log.TXT")); }

    TempProgramDir dir;
    FakeClock clock;
    ResultsLog log{dir.file(QStringLiteral("Results Log.TXT")), clock};
    RecordingSoundPlayer sound;
    ScriptedRandom random{{0.1f, 0.3f, 0.5f, 0.7f, 0.9f}};
    ManualTimers timers;
    Module1 settings;
};
