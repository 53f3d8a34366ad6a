#pragma once

#include "cores/evenness/EvennessAnalysis.h"
#include "data/HistoryStore.h"

#include <QString>

#include <array>
#include <vector>

enum class EvennessHands { Left = 0, Right = 1, Both = 2 };

struct EvennessSettings {
    int hanon = 0;  // index in the exercise chooser: 0 is Hanon 1
    int notesPerSecond = 8;
    EvennessHands hands = EvennessHands::Both;
    int notesPerHand = 64;
    bool click = true;
};

// A run of the evenness exercise: the pattern of a Hanon exercise repeated to the notes asked for,
// played from memory at a set tempo after one bar of count-in. Collects the stamped notes and,
// when the run is over, hands them to the analysis. No widgets and no clock: the window stamps.
class EvennessCore {
public:
    // Hanon's sixteenths: four notes a beat, a click each beat, four beats the count-in bar.
    static constexpr int kNotesPerBeat = 4;
    static constexpr int kBeatsPerBar = 4;
    static const std::array<int, 5> kTempos;
    static const std::array<int, 3> kNoteCounts;

    // Reads the twenty patterns of both hands from the exercise database; false and error() when
    // it cannot.
    bool loadPatterns(const QString& databasePath);
    QString error() const { return m_error; }
    int patternCount() const { return int(m_patterns[0].size()); }
    // The fingers of one pass of a pattern; empty for an index the database lacks.
    std::vector<int> pattern(int hanon, Side side) const;

    EvennessSettings settings;  // taken at the next start()

    enum class State { Idle, Running, Finished };
    State state() const { return m_state; }
    // A new run with the current settings; false (nothing starts) without a pattern.
    bool start();
    const EvennessSettings& runSettings() const { return m_run; }
    double intervalUs() const { return 1e6 / m_run.notesPerSecond; }
    double beatUs() const { return intervalUs() * kNotesPerBeat; }
    // The first note is due one bar after the run's start (its first click).
    double firstNoteUs() const { return beatUs() * kBeatsPerBar; }
    bool handInRun(Side side) const;
    // Per hand, the finger asked at each position (empty for a hand not in the run).
    const std::array<std::vector<int>, 2>& expected() const { return m_expected; }

    // A note of the run; false when no run is going or the hand is not in it.
    bool play(const Evenness::PlayedNote& note);
    int playedCount(Side side) const { return m_count[std::size_t(side)]; }
    // The position a hand plays next, and its finger (0 when the hand is done or not in the run).
    int nextPosition(Side side) const { return m_count[std::size_t(side)]; }
    int nextFinger(Side side) const;
    // Every hand in the run has played as many notes as asked, or all but one with its latest note
    // on the last position: a note left out on the way does not keep the run waiting.
    bool complete() const;
    // The run's time is over: two beats past the last note's due time, whatever was played.
    bool overdue(qint64 nowUs) const;
    const std::vector<Evenness::PlayedNote>& played() const { return m_played; }

    // Moves the onsets played so far by `us` (the run's start became known more exactly).
    void shiftOnsets(qint64 us)
    {
        for (Evenness::PlayedNote& n : m_played)
            n.onsetUs += us;
    }
    // Drops the run under way, keeping nothing.
    void stop() { m_state = State::Idle; }
    // Ends the run and analyses what was played (also a run cut short).
    Evenness::Results finish();
    // A run whose time ran out was cut short when a hand stopped before the last two positions of
    // the pattern; the last note missed alone is a missing note like any other.
    bool cutShort(const Evenness::Results& results) const;

    // The run as the history keeps it (notes, settings, figures), and its results-log entry (after
    // the time stamp): name, title line, figure line. The title line of a run that ended early says
    // the notes played against the notes set.
    HistoryStore::EvennessRun keptRun(const Evenness::Results& results, const QStringList& shown, bool endedEarly,
                                      qint64 endedAt) const;
    QString logEntry(const QString& name, const Evenness::Results& results) const;

private:
    bool handDone(Side side) const;

    std::array<std::vector<std::vector<int>>, 2> m_patterns;
    QString m_error;
    EvennessSettings m_run;
    State m_state = State::Idle;
    std::array<std::vector<int>, 2> m_expected;
    std::array<int, 2> m_count{};
    std::vector<Evenness::PlayedNote> m_played;
};
