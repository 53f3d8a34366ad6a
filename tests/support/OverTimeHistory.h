#pragma once

#include "data/HistoryStore.h"

#include <QDateTime>
#include <QtTest>

#include <vector>

// A history of evenness runs and tasks with keys held over a few days, with figures worked out by
// hand, for the statistics over time: the core's tests and the window's read the same file.
//
// Ana, nothing held (random test, three weeks before): left 4 correct at 300, 320, 340 (median
// 320), right 2 at 380, 400, 420 (median 400).
// 11-02: evenness run, both hands: left spread 8.0 ms over 64 intervals, right 12.0 over 32; left 1
//   at −1.0 ms (16 notes), left 4 at +7.0 (16), right 3 at +12.0 (8). A second one, left hand
//   only: spread 6.0 over 32 intervals, left 4 at +1.0 (8 notes). The day: left spread
//   √((64·8² + 32·6²) / 96) = 7.39, left 4 (16·7 + 8·1) / 24 = +5.0.
//   Still fingers: left 4 struck holding 3 and 5 at 400 and 420, and once at 900 with 3 lifted:
//   median 410 (halfway between the two); free (nothing held) at 340, 300 and 320: tie 410 − 320 = +90 ms; left 3 lifted once in 3 tasks
//   (33.3 per 100), left 5 never.
// 11-03: Bo's evenness run (left spread 50, left 4 at +30): never among Ana's.
// 11-04: evenness run, both hands: left spread 9.0, right too few notes to judge; left 4 +3.0.
//   Still fingers: left 4 at 360 holding 3 and 5 (free at 320: tie +40), right 2 at 500 holding 1
//   and 3 (free at 400: tie +100). Then a random run, Ana's latest run with answers.
namespace overtime {

inline qint64 at(int month, int day, int hour)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, 0)).toMSecsSinceEpoch();
}

struct History {
    HistoryStore& store;
    int seq = 0;

    qint64 run(const QString& exercise, const QString& name, qint64 startedAt)
    {
        HistoryStore::RunRow r;
        r.exercise = exercise;
        r.name = name;
        r.startedAt = startedAt;
        r.levelMs = 1000;
        seq = 0;
        if (!store.addRun(r).ok)
            qFatal("run");
        return r.id;
    }
    int answer(qint64 runId, int hand, int asked, int released, int ms)
    {
        HistoryStore::AnswerRow a;
        a.runId = runId;
        a.seq = seq++;
        a.hand = hand;
        a.asked = asked;
        a.released = released;
        a.ms = ms;
        a.points = 5;
        if (!store.addAnswer(a).ok)
            qFatal("answer");
        return a.seq;
    }
    // A task of Still fingers: its answer and which fingers held, with its lifts.
    void held(qint64 runId, int hand, const QString& fingers, int asked, int ms, std::vector<HistoryStore::HeldTaskRow::Lift> lifts = {})
    {
        HistoryStore::HeldTaskRow t;
        t.runId = runId;
        t.seq = answer(runId, hand, asked, asked, ms);
        t.hand = hand;
        t.held = fingers;
        t.lifts = std::move(lifts);
        if (!store.addHeldTask(t).ok)
            qFatal("held task");
    }
    struct Finger {
        int hand, finger, notes;
        std::optional<double> latenessMs;
    };
    // An evenness run with its figures per hand (matched notes, spread) and per finger, and the
    // notes they came from: as given, or else each hand's matched notes on positions 0, 1, 2, ...
    // (as many intervals between them as one fewer).
    void evenness(const QString& name, qint64 startedAt, std::vector<HistoryStore::EvennessHand> hands, std::vector<Finger> fingers,
                  std::vector<HistoryStore::EvennessNote> notes = {})
    {
        if (notes.empty()) {
            for (const HistoryStore::EvennessHand& figures : hands) {
                for (int position = 0; position < figures.matched; ++position)
                    notes.push_back({int(notes.size()), figures.hand, 1, 2000000 + position * 125000, std::nullopt, position, true});
            }
        }
        HistoryStore::RunRow r;
        r.exercise = QStringLiteral("evenness");
        r.name = name;
        r.startedAt = startedAt;
        r.levelMs = 1000;
        HistoryStore::EvennessRun e;
        e.tempo = 8;
        e.hands = hands.size() == 2 ? 2 : hands.front().hand;
        e.notesPerHand = 64;
        e.endedAt = startedAt + 20000;
        e.results = QStringLiteral("(figures)");
        e.handFigures = std::move(hands);
        e.notes = std::move(notes);
        for (const Finger& f : fingers) {
            HistoryStore::EvennessFinger g;
            g.hand = f.hand;
            g.finger = f.finger;
            g.notes = f.notes;
            g.latenessMs = f.latenessMs;
            e.fingers.push_back(g);
        }
        if (const HistoryStore::Outcome added = store.addEvennessRun(r, e); !added.ok)
            qFatal("evenness run: %s", qPrintable(added.error));
    }
};

inline HistoryStore::EvennessHand hand(int h, int matched, std::optional<double> spreadMs)
{
    HistoryStore::EvennessHand figures;
    figures.hand = h;
    figures.matched = matched;
    figures.spreadMs = spreadMs;
    return figures;
}

inline void fill(HistoryStore& store)
{
    History h{store};
    const QString ana = QStringLiteral("Ana");
    const qint64 free = h.run(QStringLiteral("random"), ana, at(10, 12, 10));
    for (int ms : {340, 300, 320})
        h.answer(free, 0, 4, 4, ms);
    h.answer(free, 0, 4, 3, 50); // wrong: not a free time
    for (int ms : {380, 400, 420})
        h.answer(free, 1, 2, 2, ms);

    h.evenness(ana, at(11, 2, 10), {hand(0, 65, 8.0), hand(1, 33, 12.0)}, {{0, 1, 16, -1.0}, {0, 4, 16, 7.0}, {1, 3, 8, 12.0}});
    const qint64 first = h.run(QStringLiteral("stillFingers"), ana, at(11, 2, 11));
    h.held(first, 0, QStringLiteral("3,5"), 4, 420);
    h.held(first, 0, QStringLiteral("3,5"), 4, 900, {{3, 150}});
    h.held(first, 0, QStringLiteral("3,5"), 4, 400);
    for (int ms : {340, 300, 320})
        h.held(first, 0, QString(), 4, ms);
    h.evenness(ana, at(11, 2, 15), {hand(0, 33, 6.0)}, {{0, 4, 8, 1.0}});

    h.evenness(QStringLiteral("Bo"), at(11, 3, 10), {hand(0, 65, 50.0)}, {{0, 4, 16, 30.0}});

    h.evenness(ana, at(11, 4, 10), {hand(0, 65, 9.0), hand(1, 5, std::nullopt)}, {{0, 4, 16, 3.0}, {1, 3, 1, std::nullopt}});
    const qint64 second = h.run(QStringLiteral("stillFingers"), ana, at(11, 4, 11));
    h.held(second, 0, QStringLiteral("3,5"), 4, 360);
    h.held(second, 1, QStringLiteral("1,3"), 2, 500);
    h.held(second, 0, QString(), 4, 320);
    h.held(second, 1, QString(), 2, 400);
    const qint64 latest = h.run(QStringLiteral("random"), ana, at(11, 4, 12));
    h.answer(latest, 0, 1, 1, 250);
}

} // namespace overtime
