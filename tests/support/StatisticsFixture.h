#pragma once

#include "data/HistoryStore.h"
#include "support/Fakes.h"
#include "windows/statistics/StatisticsWindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

struct FixtureAnswer {
    int hand, asked, released, ms, points;
    int velocity = 0; // 0: a computer key
};

// A small history for the statistics window. Ana: a random run (left 4 slow and twice replaced by 3) and a sequential run; Bo: one run.
// The results log holds one of Ana's runs from before the history.
struct StatisticsFixture {
    QTemporaryDir dir;
    FakeClock clock;
    QString path = dir.filePath(QStringLiteral("history.sqlite"));
    QString logPath = dir.filePath(QStringLiteral("Results Log.TXT"));
    StatisticsFixture()
    {
        HistoryStore store(path);
        if (!store.open().ok)
            qFatal("history");
        const qint64 day = 86400000;
        const qint64 start = clock.time.toMSecsSinceEpoch() - 2 * day;
        addRun(store, QStringLiteral("Ana"), QStringLiteral("random"), start, 40,
               {{0, 1, 1, 300, 5}, {0, 1, 1, 340, 5}, {0, 4, 4, 700, 5}, {0, 4, 3, 650, 0}, {0, 4, 3, 500, 0},
                {0, 4, 4, 900, 5}, {1, 2, 2, 400, 5}, {1, 2, 2, 420, 5}, {1, 2, 2, 440, 5}, {0, 2, 2, 350, 5}});
        addRun(store, QStringLiteral("Ana"), QStringLiteral("sequential"), start + day, 10, {{0, 1, 1, 200, 5}, {0, 1, 1, 260, 5}});
        addRun(store, QStringLiteral("Bo"), QStringLiteral("random"), start + 2 * day, 5, {{1, 5, 5, 800, 5, 70}});
        QFile log(logPath);
        if (!log.open(QIODevice::WriteOnly))
            qFatal("log");
        log.write("01-02 10:00:00\r\nAna\r\nRandom 20 tasks\r\n61  points\r\n\r\n");
        log.close();
        // The log's entries are dated by its last change: this one is from before the history.
        log.open(QIODevice::ReadWrite);
        log.setFileTime(QDateTime(QDate(clock.time.date().year(), 1, 3), QTime(9, 0)), QFileDevice::FileModificationTime);
    }
    void addRun(HistoryStore& store, const QString& name, const QString& exercise, qint64 at, int total, const std::vector<FixtureAnswer>& answers)
    {
        HistoryStore::RunRow run;
        run.name = name;
        run.exercise = exercise;
        run.startedAt = at;
        run.levelMs = 1000;
        if (!store.addRun(run).ok)
            qFatal("run");
        int seq = 0;
        for (const FixtureAnswer& a : answers) {
            HistoryStore::AnswerRow row;
            row.runId = run.id;
            row.seq = seq++;
            row.hand = a.hand;
            row.asked = a.asked;
            row.released = a.released;
            row.ms = a.ms;
            row.points = a.points;
            if (a.velocity > 0)
                row.velocity = a.velocity;
            if (!store.addAnswer(row).ok)
                qFatal("answer");
        }
        store.finishRun(run.id, at + 60000, total, 0);
    }
    std::unique_ptr<StatisticsWindow> window(HistoryRecorder* recorder = nullptr)
    {
        auto w = std::make_unique<StatisticsWindow>(
            StatisticsSources{path, logPath, clock, [] { return QStringLiteral("Ana"); }, recorder, [this] { ++helpShown; }});
        w->show();
        settle(w.get());
        return w;
    }
    // Waits until the window shows the figures of its filters.
    static void settle(StatisticsWindow* w)
    {
        QTRY_VERIFY_WITH_TIMEOUT(w->isCurrent(), 20000);
    }
    int helpShown = 0;
};
