/*
 * Runs one evenness exercise from pattern loading to stored results. loadPatterns fills both
 * hands' Hanon patterns, and start() repeats the chosen pattern to the note count for each hand in
 * the run. play() then collects stamped notes until complete() or overdue() ends the run, and
 * finish() hands them to Evenness::analyse. keptRun and logEntry turn those results into the
 * history record and the results-log line. m_run, m_expected, m_count and m_played are shared by
 * every call from start() through logEntry.
 */
#include "cores/evenness/EvennessCore.h"

#include "cores/exercise/ExerciseTable.h"
#include "data/RecordCursor.h"
#include "log/LogGrammar.h"

#include <algorithm>

const std::array<int, 5> EvennessCore::kTempos = {4, 6, 8, 10, 12};
const std::array<int, 3> EvennessCore::kNoteCounts = {32, 64, 128};

bool EvennessCore::loadPatterns(const QString& databasePath)
{
    // The sequential exercises' tables: left hand, right hand; column k holds pattern k, its end
    // marked by a 0.
    const QString tables[2] = {QStringLiteral("Levavezbe"), QStringLiteral("Desnavezbe")};
    // Built locally so a failed load leaves the patterns already held untouched.
    std::array<std::vector<std::vector<int>>, 2> patterns;
    for (std::size_t s = 0; s < 2; ++s) {
        RecordCursor cursor;
        cursor.setDatabaseName(databasePath);
        cursor.setRecordSource(tables[s]);
        if (!cursor.Refresh()) {
            m_error = cursor.errorString();
            return false;
        }
        // Columns are read until setDataField refuses one: the tables' column count sets the
        // pattern count.
        for (int column = 0;; ++column) {
            if (!cursor.setDataField(QString::number(column)))
                break;
            cursor.MoveFirst();
            std::vector<int> fingers;
            for (; !cursor.isEOF(); cursor.MoveNext()) {
                const int finger = cursor.text().toInt();
                // The 0 end marker stops the pattern, and so does any text toInt cannot read,
                // since it gives 0.
                if (finger < 1 || finger > 5)
                    break;
                fingers.push_back(finger);
            }
            patterns[s].push_back(fingers);
        }
    }
    // Both hands must yield the same nonzero number of patterns, so an index valid for one side is
    // valid for the other.
    if (patterns[0].empty() || patterns[0].size() != patterns[1].size()) {
        m_error = QStringLiteral("The exercise database %1 holds no Hanon patterns for both hands.").arg(databasePath);
        return false;
    }
    m_patterns = patterns;
    m_error.clear();
    return true;
}

std::vector<int> EvennessCore::pattern(int hanon, Side side) const
{
    const auto& list = m_patterns[std::size_t(side)];
    if (hanon < 0 || std::size_t(hanon) >= list.size())
        return {};
    return list[std::size_t(hanon)];
}

bool EvennessCore::handInRun(Side side) const
{
    // Relies on EvennessHands::Left and Right having the same numeric values as the Side they
    // name.
    return m_run.hands == EvennessHands::Both || int(m_run.hands) == int(side);
}

bool EvennessCore::start()
{
    // A copy, so settings changed mid-run do not alter the run under way.
    const EvennessSettings next = settings;
    std::array<std::vector<int>, 2> expected;
    for (Side side : {Side::Left, Side::Right}) {
        if (next.hands != EvennessHands::Both && int(next.hands) != int(side))
            continue;
        const std::vector<int> pass = pattern(next.hanon, side);
        if (pass.empty() || next.notesPerHand <= 0 || next.notesPerSecond <= 0)
            return false;
        auto& fingers = expected[std::size_t(side)];
        // The pass repeats cyclically: a 10-finger pass at 32 notes gives three whole passes and
        // then its first 2 fingers.
        for (int i = 0; i < next.notesPerHand; ++i)
            fingers.push_back(pass[std::size_t(i) % pass.size()]);
    }
    // Committed only after every hand's checks pass, so a refused start leaves the previous run's
    // state intact.
    m_run = next;
    m_expected = expected;
    m_count = {};
    m_played.clear();
    m_state = State::Running;
    return true;
}

bool EvennessCore::play(const Evenness::PlayedNote& note)
{
    if (m_state != State::Running || !handInRun(note.side))
        return false;
    // Every note of a hand in the run is counted, wrong and extra ones too, so m_count is notes
    // played, not positions filled.
    m_played.push_back(note);
    ++m_count[std::size_t(note.side)];
    return true;
}

int EvennessCore::nextFinger(Side side) const
{
    const auto& fingers = m_expected[std::size_t(side)];
    const int position = m_count[std::size_t(side)];
    return position < int(fingers.size()) ? fingers[std::size_t(position)] : 0;
}

bool EvennessCore::handDone(Side side) const
{
    const int count = m_count[std::size_t(side)];
    if (count >= m_run.notesPerHand)
        return true;
    // One note left out on the way: the hand is done when its latest note took the last position.
    if (count < m_run.notesPerHand - 1 || count == 0)
        return false;
    std::vector<Evenness::PlayedNote> mine;
    for (const Evenness::PlayedNote& n : m_played) {
        if (n.side == side)
            mine.push_back(n);
    }
    // With 64 asked and 63 played, the hand is done only if alignment puts its latest note on
    // position 63.
    const std::vector<Evenness::MatchedNote> matched =
        Evenness::align(m_expected[std::size_t(side)], mine, intervalUs(), firstNoteUs());
    return matched.back().position == m_run.notesPerHand - 1;
}

bool EvennessCore::complete() const
{
    for (Side side : {Side::Left, Side::Right}) {
        if (handInRun(side) && !handDone(side))
            return false;
    }
    // Checked last, so a finished or stopped run never reports complete.
    return m_state == State::Running;
}

bool EvennessCore::cutShort(const Evenness::Results& results) const
{
    // -1 marks a hand with no matched position; extra notes also carry -1 and never raise the
    // maximum.
    std::array<int, 2> last{-1, -1};
    for (const Evenness::MatchedNote& m : results.notes)
        last[std::size_t(m.note.side)] = std::max(last[std::size_t(m.note.side)], m.position);
    for (Side side : {Side::Left, Side::Right}) {
        // The last note alone left out is a note missed, not a run broken off.
        if (handInRun(side) && last[std::size_t(side)] < m_run.notesPerHand - 2)
            return true;
    }
    return false;
}

bool EvennessCore::overdue(qint64 nowUs) const
{
    // At 8 notes per second: interval 125000 µs, first note at 2000000 µs, and 64 notes end the
    // run after 2000000 + (63 + 8) × 125000 = 10875000 µs.
    return m_state == State::Running
           && double(nowUs) > firstNoteUs() + (m_run.notesPerHand - 1 + 2 * kNotesPerBeat) * intervalUs();
}

Evenness::Results EvennessCore::finish()
{
    // Set before analysing, so complete() and overdue() turn false at once.
    m_state = State::Finished;
    return Evenness::analyse(m_expected, m_played, m_run.notesPerSecond, firstNoteUs());
}

HistoryStore::EvennessRun EvennessCore::keptRun(const Evenness::Results& results, const QStringList& shown,
                                                bool endedEarly, qint64 endedAt) const
{
    HistoryStore::EvennessRun kept;
    kept.tempo = m_run.notesPerSecond;
    kept.hands = int(m_run.hands);
    kept.notesPerHand = m_run.notesPerHand;
    kept.click = m_run.click;
    // The hands' asynchrony is stored only from at least kFewestNotes pairs, the same bar logEntry
    // uses.
    if (results.asyncPairs >= Evenness::kFewestNotes) {
        kept.asyncMeanMs = results.asyncMeanMs;
        kept.asyncSdMs = results.asyncSdMs;
    }
    kept.endedEarly = endedEarly;
    kept.results = shown.join(QLatin1Char('\n'));
    kept.endedAt = endedAt;
    for (std::size_t i = 0; i < results.notes.size(); ++i) {
        const Evenness::MatchedNote& m = results.notes[i];
        HistoryStore::EvennessNote note;
        // seq is the note's index in results.notes, the order played.
        note.seq = int(i);
        note.hand = int(m.note.side);
        note.finger = m.note.finger;
        note.onsetUs = m.note.onsetUs;
        // A velocity of -1 (computer key) and a position of -1 (extra note) are left unset rather
        // than stored.
        if (m.note.velocity >= 0)
            note.velocity = m.note.velocity;
        if (m.position >= 0)
            note.position = m.position;
        note.matched = m.matched;
        kept.notes.push_back(note);
    }
    for (std::size_t s = 0; s < 2; ++s) {
        const Evenness::HandFigures& hand = results.hands[s];
        if (!hand.played)
            continue;
        kept.total += hand.matched;
        // A hand outside the run gets no row; spread and tempo stay empty unless the hand had
        // enough matched notes.
        HistoryStore::EvennessHand row{int(s), hand.matched, hand.wrong, hand.missing, {}, {}, {}};
        if (hand.enough) {
            row.spreadMs = hand.ioiSdMs;
            row.spreadPercent = hand.ioiSdPercent;
            row.tempo = hand.tempoPlayed;
        }
        kept.handFigures.push_back(row);
        if (!hand.enough)
            continue;
        // Finger rows come only from hands with enough notes, and only for fingers that matched at
        // least once.
        for (int f = 1; f <= 5; ++f) {
            const Evenness::FingerFigures& finger = hand.fingers[std::size_t(f - 1)];
            if (finger.notes == 0)
                continue;
            HistoryStore::EvennessFinger frow{int(s), f, finger.notes, finger.latenessMs, finger.spreadMs, {}, {}, {}};
            if (finger.velocity) {
                frow.velocity = *finger.velocity;
                frow.velocityDeviation = finger.velocityDeviation;
                frow.velocitySd = finger.velocitySd;
            }
            kept.fingers.push_back(frow);
        }
    }
    return kept;
}

QString EvennessCore::logEntry(const QString& name, const Evenness::Results& results) const
{
    // Yields a hand's spread only when it was judged, otherwise none.
    auto spread = [&](Side side) -> std::optional<double> {
        const Evenness::HandFigures& hand = results.hands[std::size_t(side)];
        return hand.enough ? std::optional<double>(hand.ioiSdMs) : std::nullopt;
    };
    const std::optional<double> async =
        results.asyncPairs >= Evenness::kFewestNotes ? std::optional<double>(results.asyncMeanMs) : std::nullopt;
    // A run that ended early (the piano gone, the time up) says how far it got: the notes of the
    // hand that played fewer, against the notes set.
    int played = m_run.notesPerHand;
    // The fewest notes among the hands in the run: with 64 asked, left at 64 and right at 40 give
    // 40 against 64.
    for (Side side : {Side::Left, Side::Right}) {
        if (handInRun(side))
            played = std::min(played, m_count[std::size_t(side)]);
    }
    const LogGrammar::WhatWords& words = ExerciseTable::evenness().what;
    // A run where every hand reached the count gets the full title line; any shorter run gets the
    // partial one.
    return LogGrammar::figureEntry(
        name, played < m_run.notesPerHand ? LogGrammar::partWhatLine(words, played, m_run.notesPerHand)
                                          : LogGrammar::whatLine(words, m_run.notesPerHand),
        LogGrammar::evennessFigures(spread(Side::Left), spread(Side::Right), async, results.hands[0].played,
                                    results.hands[1].played));
}
