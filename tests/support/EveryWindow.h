#pragma once

#include "app/ExerciseWindows.h"
#include "cores/exercise/ExerciseTable.h"
#include "cores/piano/PianoInput.h"
#include "support/AppFixture.h"
#include "support/FakeMidiInput.h"
#include "support/OverTimeHistory.h"
#include "support/StatisticsFixture.h"
#include "support/TestPaths.h"
#include "windows/dialogs/CountDialog.h"
#include "windows/dialogs/FingerCombinationDialog.h"
#include "windows/dialogs/LevelDialog.h"
#include "windows/info/AboutDialog.h"
#include "windows/info/HelpViewer.h"
#include "windows/info/KeyLayoutWindow.h"
#include "windows/memory/MemoryWindow.h"
#include "windows/piano/PianoDialogs.h"
#include "windows/random/RandomWindow.h"
#include "windows/sequential/ChoosePracticeDialog.h"
#include "windows/sequential/SequentialWindow.h"
#include "windows/statistics/StatisticsWindow.h"
#include "windows/user/NameDialog.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

// Every window and dialog of the program, built in the language installed when it is made: the
// three exercise windows with a run started (and the piano's menu items), each dialog, the
// statistics window over a small history (and again over evenness runs and held tasks, for the
// sections only those show), the piano's dialogs with no MIDI system answering, the
// key disposition and the help viewer. A window a user can open belongs here.
struct EveryWindow {
    QTemporaryDir config;
    FakeMidiInput midi;
    PianoInput piano{&midi, std::make_unique<QSettings>(config.filePath(QStringLiteral("piano.ini")), QSettings::IniFormat)};
    AppFixture app;
    StatisticsFixture history;
    QTemporaryDir overTime;
    std::unique_ptr<ExerciseWindows> exercises;
    std::vector<std::unique_ptr<QWidget>> others;

    EveryWindow()
    {
        app.context.piano = &piano;
        if (!QFile::copy(TestPaths::programFile(QStringLiteral("piano.mdb")), app.dir.file(QStringLiteral("piano.mdb"))))
            qFatal("piano.mdb");
        exercises = std::make_unique<ExerciseWindows>(app.context);
        Module1& settings = app.settings;
        others.emplace_back(new LevelDialog(LevelDialog::Kind::Level, {}));
        others.emplace_back(new LevelDialog(LevelDialog::Kind::LevelMem, {}));
        for (auto kind : {CountKind::Tasks, CountKind::Sequences, CountKind::MemoryTasks})
            others.emplace_back(new CountDialog(kind, settings));
        others.emplace_back(new FingerCombinationDialog(Side::Left, settings));
        others.emplace_back(new FingerCombinationDialog(Side::Right, settings));
        others.emplace_back(new NameDialog(settings));
        others.emplace_back(new ChoosePracticeDialog(settings));
        others.emplace_back(new AboutDialog({}));
        others.emplace_back(new KeyLayoutWindow());
        others.emplace_back(new MidiInputDialog(piano));
        others.emplace_back(new PlaceHandsDialog(piano));
        others.emplace_back(new HelpViewer());
        others.emplace_back(new StatisticsWindow(
            StatisticsSources{history.path, history.logPath, history.clock, [] { return QStringLiteral("Ana"); }, nullptr, [] {}}));
        const QString overTimePath = overTime.filePath(QStringLiteral("history.sqlite"));
        {
            HistoryStore store(overTimePath);
            if (!store.open().ok)
                qFatal("history over time");
            overtime::fill(store);
        }
        others.emplace_back(new StatisticsWindow(StatisticsSources{overTimePath, overTime.filePath(QStringLiteral("Results Log.TXT")),
                                                                   history.clock, [] { return QStringLiteral("Ana"); }, nullptr, [] {}}));
        for (const auto& w : others)
            w->setAttribute(Qt::WA_DeleteOnClose, false);
    }

    // Every exercise table row's window, the ones added later included.
    QList<ExerciseWindow*> exerciseWindows() const
    {
        QList<ExerciseWindow*> windows;
        for (const ExerciseKind& kind : ExerciseTable::all()) {
            if (ExerciseWindow* window = exercises->window(kind.id))
                windows << window;
        }
        return windows;
    }

    // Shows `w` as a user finds it: an exercise window with a run under way, the statistics
    // window with its figures read.
    static bool show(QWidget* w)
    {
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            return false;
        if (auto* exercise = qobject_cast<ExerciseWindow*>(w))
            exercise->findChild<QAction*>(QStringLiteral("mnuStart"))->trigger();
        if (auto* statistics = qobject_cast<StatisticsWindow*>(w))
            return QTest::qWaitFor([statistics] { return statistics->isCurrent(); }, 20000);
        return true;
    }

    QList<QWidget*> all() const
    {
        QList<QWidget*> windows;
        for (ExerciseWindow* w : exerciseWindows())
            windows << w;
        for (const auto& w : others)
            windows << w.get();
        return windows;
    }
};
