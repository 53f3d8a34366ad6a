#pragma once

#include "app/Module1.h"
#include "app/ResultsLog.h"
#include "platform/Launcher.h"
#include "support/FakeProgram.h"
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

struct AppFixture : FakeProgram {
    RecordingLauncher launcher;
    AppContext context{settings, ProgramFiles(dir.path()), log, sound, random, launcher, timers.factory()};

};
