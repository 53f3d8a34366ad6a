#pragma once

#include "app/Module1.h"
#include "app/ResultsLog.h"
#include "platform/Launcher.h"
#include "support/Fakes.h"
#include "support/TempProgramDir.h"
#include "ui/AppContext.h"

// The windows' collaborators for widget tests: a temporary program directory with a real log,
// fake sound, chance and timers, and a launcher that records instead of starting programs.
class RecordingLauncher final : public ProgramLauncher {
public:
    struct Call {
        QString program;
        QStringList arguments;
    };
    QList<Call> calls;
    bool succeed = true;
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        calls.append({program, arguments});
        return succeed;
    }
};

struct AppFixture {
    TempProgramDir dir;
    FakeClock clock;
    ResultsLog log{dir.file(QStringLiteral("Results Log.TXT")), clock};
    RecordingSoundPlayer sound;
    ScriptedRandom random{{0.1f, 0.3f, 0.5f, 0.7f, 0.9f}};
    ManualTimers timers;
    RecordingLauncher launcher;
    Module1 settings;
    AppContext context{settings, ProgramFiles(dir.path()), log, sound, random, launcher, timers.factory()};

    QByteArray logBytes() const { return dir.read(QStringLiteral("Results Log.TXT")); }
};
