/*
 * Judges how evenly a pianist played a repeated finger pattern, hand by hand. align pairs each
 * played note with a position of the hand's expected finger sequence. It uses an edit-distance
 * table in which timing breaks ties, first against a line guessed from the opening notes, then
 * against a line fitted to the first pass's matches. analyse splits the played notes by hand,
 * aligns each hand, and counts right, wrong and missing notes. It fits one tempo with a constant
 * offset per finger, and from these derives each finger's lateness, spread and loudness, plus the
 * hands' asynchrony. describe turns those Results into translated report lines.
 */
#include "cores/evenness/EvennessAnalysis.h"

#include "cores/exercise/Median.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Evenness {

namespace {

// A path's cost: wrong, missing and extra notes first; among paths with as few, the one whose
// positions sit closest to the played times.
struct Cost {
    // The wrong fingers, left-out positions and extra played notes on the path.
    int edits = 0;
    double timing = 0;
    bool operator<(const Cost& other) const
    {
        if (edits != other.edits)
            return edits < other.edits;
        // The 1e-9 tolerance keeps rounding noise from counting as a better timing, so nearly
        // equal paths keep the step chosen first.
        return timing < other.timing - 1e-9;
    }
};

enum Step : unsigned char { None, Diagonal, SkipExpected, SkipPlayed };

// The expected onset, in microseconds, of position p is offset + slope*p; without a valid line,
// timing plays no part in the alignment.
struct Line {
    double offset = 0;
    double slope = 0;
    bool valid = false;
};

// Least squares through (x, y); invalid under two distinct x.
Line fit(const std::vector<double>& x, const std::vector<double>& y)
{
    const std::size_t n = x.size();
    // A single point gives no slope.
    if (n < 2)
        return {};
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < n; ++i) {
        mx += x[i];
        my += y[i];
    }
    mx /= double(n);
    my /= double(n);
    double sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sxx += (x[i] - mx) * (x[i] - mx);
        sxy += (x[i] - mx) * (y[i] - my);
    }
    // All x equal, so no slope can be told.
    if (sxx <= 0)
        return {};
    // For example, x 0,1,2 with y 100,300,500 give means 1 and 300, sxx 2 and sxy 400, so slope
    // 200 and offset 100.
    const double slope = sxy / sxx;
    return {my - slope * mx, slope, true};
}

double mean(const std::vector<double>& v)
{
    double sum = 0;
    for (double x : v)
        sum += x;
    return v.empty() ? 0 : sum / double(v.size());
}

// Sample standard deviation; 0 under two values.
double sd(const std::vector<double>& v)
{
    if (v.size() < 2)
        return 0;
    const double m = mean(v);
    double sum = 0;
    for (double x : v)
        sum += (x - m) * (x - m);
    // Divides by n-1: {2, 4} has mean 3 and a sum of squares of 2, so the result is sqrt(2), about
    // 1.41.
    return std::sqrt(sum / double(v.size() - 1));
}

std::vector<MatchedNote> alignWith(const std::vector<int>& expected, const std::vector<PlayedNote>& played,
                                   const Line& line, double intervalUs)
{
    // cost at (i, k) is the best way to line up the first i expected fingers with the first k
    // played notes; step records which move reached it, for the walk back.
    const std::size_t rows = expected.size() + 1, cols = played.size() + 1;
    std::vector<Cost> cost(rows * cols);
    std::vector<Step> step(rows * cols, None);
    auto at = [cols](std::size_t i, std::size_t k) { return i * cols + k; };
    auto timing = [&](std::size_t position, std::size_t k) {
        if (!line.valid)
            return 0.0;
        // The distance from the line's onset for this position, in note intervals: with 250000 µs
        // per note, a note 125000 µs off costs 0.5.
        return std::abs(double(played[k].onsetUs) - (line.offset + line.slope * double(position))) / intervalUs;
    };
    for (std::size_t i = 1; i < rows; ++i) {
        // Along the edges, every expected position left out, or every note played before any
        // position, costs one edit and no timing.
        cost[at(i, 0)] = {int(i), 0};
        step[at(i, 0)] = SkipExpected;
    }
    for (std::size_t k = 1; k < cols; ++k) {
        cost[at(0, k)] = {int(k), 0};
        step[at(0, k)] = SkipPlayed;
    }
    for (std::size_t i = 1; i < rows; ++i) {
        for (std::size_t k = 1; k < cols; ++k) {
            const Cost& d = cost[at(i - 1, k - 1)];
            // Pairing costs an edit only when the fingers differ. Skips add no timing, so timing
            // decides only between paths with equal edits.
            Cost best{d.edits + (expected[i - 1] == played[k - 1].finger ? 0 : 1), d.timing + timing(i - 1, k - 1)};
            Step how = Diagonal;
            const Cost up{cost[at(i - 1, k)].edits + 1, cost[at(i - 1, k)].timing};
            // Because the test is strict, an equal cost keeps the diagonal first, then a left-out
            // position, before an extra played note.
            if (up < best) {
                best = up;
                how = SkipExpected;
            }
            const Cost left{cost[at(i, k - 1)].edits + 1, cost[at(i, k - 1)].timing};
            if (left < best) {
                best = left;
                how = SkipPlayed;
            }
            cost[at(i, k)] = best;
            step[at(i, k)] = how;
        }
    }
    // One entry for each played note; expected positions that no note was paired with get no
    // entry.
    std::vector<MatchedNote> out(played.size());
    std::size_t i = rows - 1, k = cols - 1;
    while (i > 0 || k > 0) {
        switch (step[at(i, k)]) {
        case Diagonal:
            // A pair with the wrong finger keeps its position but is not matched: analyse counts
            // it as wrong, and the position as taken.
            out[k - 1] = {played[k - 1], int(i - 1), expected[i - 1] == played[k - 1].finger};
            --i;
            --k;
            break;
        case SkipExpected:
            --i;
            break;
        case SkipPlayed:
        case None:
            // An extra played note has position -1.
            out[k - 1] = {played[k - 1], -1, false};
            --k;
            break;
        }
    }
    return out;
}

Line lineOf(const std::vector<MatchedNote>& notes)
{
    // Only the matched notes place the line, so wrong fingers and extra notes do not bend it.
    std::vector<double> x, y;
    for (const MatchedNote& m : notes) {
        if (m.matched) {
            x.push_back(m.position);
            y.push_back(double(m.note.onsetUs));
        }
    }
    return fit(x, y);
}

// Where the playing began, as a line through the first notes: a run cut short leaves the positions
// at its end empty, not those at its start, though both cost as many edits and a repeating pattern
// fits either way. The first notes are taken as played in a row at the hand's own tempo (the
// median of its intervals, which a missing note does not stretch); their place is the one their
// fingers fit best, and of those the nearest to where the count-in's grid has them.
Line startLine(const std::vector<int>& expected, const std::vector<PlayedNote>& played, double intervalUs,
               double firstNoteUs)
{
    if (played.empty() || expected.empty())
        return {};
    constexpr std::size_t kFirst = 8;
    const std::size_t first = std::min(kFirst, played.size());
    std::vector<double> intervals;
    for (std::size_t k = 1; k < played.size(); ++k)
        intervals.push_back(double(played[k].onsetUs - played[k - 1].onsetUs));
    // The median interval between played notes. When there is only one note, or the median is not
    // positive, the set interval is used instead.
    double step = medianOf(intervals).value_or(intervalUs);
    if (step <= 0)
        step = intervalUs;
    std::vector<double> starts;  // the first position's time, as each of the first notes has it
    for (std::size_t k = 0; k < first; ++k)
        starts.push_back(double(played[k].onsetUs) - double(k) * step);
    // Safe to dereference: first is at least 1 here, so starts is never empty.
    const double start = *medianOf(starts);

    std::size_t best = 0;
    int bestFit = -1;
    double bestDistance = 0;
    for (std::size_t p = 0; p < expected.size(); ++p) {
        int fit = 0;
        // How many of the first notes have the finger that the pattern has when counted from
        // position p.
        for (std::size_t k = 0; k < first && p + k < expected.size(); ++k)
            fit += expected[p + k] == played[k].finger ? 1 : 0;
        // How far the count-in grid's time for position p lies from the estimated start.
        const double distance = std::abs(firstNoteUs + double(p) * intervalUs - start);
        // bestFit starts at -1, so position 0 is always taken first; a later p replaces it only
        // with a better fit, or the same fit nearer the grid.
        if (fit > bestFit || (fit == bestFit && distance < bestDistance)) {
            best = p;
            bestFit = fit;
            bestDistance = distance;
        }
    }
    // Puts position best at the estimated start. For example, with start 2,000,000, best 2 and
    // step 250000, the offset is 1,500,000.
    return {start - double(best) * step, step, true};
}

QString tr(const char* text)
{
    return QCoreApplication::translate("Evenness", text);
}

QString ms(double value)
{
    return QString::number(value, 'f', 1) + QStringLiteral(" ms");
}

QString signedMs(double value)
{
    // A plus sign for zero and positive values; negative ones carry their own minus sign.
    return (value >= 0 ? QStringLiteral("+") : QString()) + ms(value);
}

QString units(double value, bool withSign)
{
    const QString number = QString::number(value, 'f', 1);
    // One decimal place; the sign is added only when withSign is set and the value is not
    // negative.
    return (withSign && value >= 0 ? QStringLiteral("+") : QString()) + number;
}

QString handName(Side side)
{
    return side == Side::Left ? tr("Left hand") : tr("Right hand");
}

} // namespace

std::vector<MatchedNote> align(const std::vector<int>& expectedFingers, const std::vector<PlayedNote>& played,
                               double intervalUs, double firstNoteUs)
{
    // First against the line where the playing began, then again with the line through what that
    // matched, so a tie between near positions (which of two same fingers was left out) is settled
    // by where the notes really fell.
    const std::vector<MatchedNote> first =
        alignWith(expectedFingers, played, startLine(expectedFingers, played, intervalUs, firstNoteUs), intervalUs);
    const Line line = lineOf(first);
    // Fewer than two distinct matched positions give no line to refine with, so the first pass
    // stands.
    if (!line.valid)
        return first;
    return alignWith(expectedFingers, played, line, intervalUs);
}

Results analyse(const std::array<std::vector<int>, 2>& expected, const std::vector<PlayedNote>& played,
                double notesPerSecond, double firstNoteUs)
{
    Results r;
    r.tempoSet = notesPerSecond;
    // For example, 4 notes per second give 250000 µs per note.
    const double intervalUs = 1e6 / notesPerSecond;
    std::array<std::vector<std::size_t>, 2> order;  // indices into played, per hand
    // Each hand's notes, kept in played order, as indices, so the results can be written back in
    // played order.
    for (std::size_t i = 0; i < played.size(); ++i)
        order[std::size_t(played[i].side)].push_back(i);

    r.notes.resize(played.size());
    // Notes that are not matched keep a residual of 0.
    r.residualMs.assign(played.size(), 0.0);
    // Per hand, the onset at each matched position (for the asynchrony).
    std::array<std::vector<std::optional<double>>, 2> atPosition;

    for (std::size_t s = 0; s < 2; ++s) {
        HandFigures& hand = r.hands[s];
        const std::vector<int>& pattern = expected[s];
        hand.played = !pattern.empty();
        if (!hand.played) {
            // A hand with no pattern has every one of its notes unmatched, and no figures.
            for (std::size_t idx : order[s])
                r.notes[idx] = {played[idx], -1, false};
            continue;
        }
        hand.expected = int(pattern.size());
        std::vector<PlayedNote> mine;
        for (std::size_t idx : order[s])
            mine.push_back(played[idx]);
        const std::vector<MatchedNote> matched = align(pattern, mine, intervalUs, firstNoteUs);
        std::vector<bool> taken(pattern.size(), false);
        atPosition[s].assign(pattern.size(), std::nullopt);
        for (std::size_t j = 0; j < matched.size(); ++j) {
            // matched[j] belongs to the hand's j-th note, which is played[order[s][j]].
            r.notes[order[s][j]] = matched[j];
            // Wrong-finger pairs take their position too, so missing counts only the positions
            // that no note was paired with.
            if (matched[j].position >= 0)
                taken[std::size_t(matched[j].position)] = true;
            if (matched[j].matched) {
                ++hand.matched;
                atPosition[s][std::size_t(matched[j].position)] = double(matched[j].note.onsetUs);
            } else {
                // Counts both wrong-finger pairs and extra notes.
                ++hand.wrong;
            }
        }
        hand.missing = int(std::count(taken.begin(), taken.end(), false));
        hand.enough = hand.matched >= kFewestNotes;

        // The hand's line: one slope through all its onsets, each finger allowed a constant habit
        // of its own (the slope is fitted within each finger's notes). A habit is measured from
        // the median finger's, so one late finger shows its whole lateness instead of dragging the
        // line towards itself.
        std::array<std::vector<double>, 5> xs, ys, velocities;
        // Notes are grouped by their played finger, which equals the expected finger for every
        // matched note.
        for (const MatchedNote& m : matched) {
            if (!m.matched || m.note.finger < 1 || m.note.finger > 5)
                continue;
            xs[std::size_t(m.note.finger - 1)].push_back(m.position);
            ys[std::size_t(m.note.finger - 1)].push_back(double(m.note.onsetUs));
            if (m.note.velocity >= 0)
                velocities[std::size_t(m.note.finger - 1)].push_back(m.note.velocity);
        }
        // The sums are pooled over the fingers, each one centred on its own means: this gives the
        // one shared slope, with a separate offset left to each finger.
        double sxx = 0, sxy = 0;
        for (std::size_t f = 0; f < 5; ++f) {
            const double mx = mean(xs[f]), my = mean(ys[f]);
            for (std::size_t i = 0; i < xs[f].size(); ++i) {
                sxx += (xs[f][i] - mx) * (xs[f][i] - mx);
                sxy += (xs[f][i] - mx) * (ys[f][i] - my);
            }
        }
        // No tempo can be told when the onsets do not rise with position, so the hand is reported
        // as too few to judge.
        if (sxx <= 0 || sxy <= 0) {
            hand.enough = false;
            continue;
        }
        const double slope = sxy / sxx;
        // The slope is microseconds per position: 250000 gives 4 notes per second.
        hand.tempoPlayed = 1e6 / slope;
        std::array<double, 5> habit{};
        std::vector<double> habits;
        for (std::size_t f = 0; f < 5; ++f) {
            if (xs[f].empty())
                continue;
            // Each finger's own intercept, under the shared slope.
            habit[f] = mean(ys[f]) - slope * mean(xs[f]);
            habits.push_back(habit[f]);
        }
        // For example, habits of 0, 10000, 12000, 15000 and 60000 µs give a reference of 12000, so
        // the last finger shows as 48 ms late.
        const double reference = medianOf(habits).value_or(0);

        std::vector<double> iois;
        for (std::size_t j = 1; j < pattern.size(); ++j) {
            // Only neighbouring positions that were both matched give an interval, so a missing
            // note leaves a gap rather than a doubled interval.
            if (atPosition[s][j] && atPosition[s][j - 1])
                iois.push_back((*atPosition[s][j] - *atPosition[s][j - 1]) / 1000.0);
        }
        hand.ioiSdMs = sd(iois);
        const double meanIoi = mean(iois);
        // For example, a spread of 12.5 ms over a mean of 250 ms is 5%.
        hand.ioiSdPercent = meanIoi > 0 ? 100.0 * hand.ioiSdMs / meanIoi : 0;

        for (std::size_t j = 0; j < matched.size(); ++j) {
            const MatchedNote& m = matched[j];
            if (m.matched && m.note.finger >= 1 && m.note.finger <= 5)
                r.residualMs[order[s][j]] = (double(m.note.onsetUs) - reference - slope * m.position) / 1000.0;
        }
        std::vector<double> handVelocities, fingerVelocities;
        for (std::size_t f = 0; f < 5; ++f) {
            handVelocities.insert(handVelocities.end(), velocities[f].begin(), velocities[f].end());
            if (!velocities[f].empty())
                fingerVelocities.push_back(mean(velocities[f]));
        }
        if (!handVelocities.empty())
            hand.meanVelocity = mean(handVelocities);
        // The median of the per-finger means, so a single loud finger does not become the norm for
        // the rest.
        const double typicalVelocity = medianOf(fingerVelocities).value_or(0);
        for (std::size_t f = 0; f < 5; ++f) {
            FingerFigures& finger = hand.fingers[f];
            finger.notes = int(xs[f].size());
            if (finger.notes == 0)
                continue;
            // A positive value is later than the median finger; a negative one is earlier.
            finger.latenessMs = (habit[f] - reference) / 1000.0;
            std::vector<double> around;
            for (std::size_t i = 0; i < xs[f].size(); ++i)
                around.push_back((ys[f][i] - habit[f] - slope * xs[f][i]) / 1000.0);
            finger.spreadMs = sd(around);
            if (!velocities[f].empty()) {
                finger.velocity = mean(velocities[f]);
                finger.velocityDeviation = *finger.velocity - typicalVelocity;
                finger.velocitySd = sd(velocities[f]);
            }
        }
    }

    if (r.hands[0].played && r.hands[1].played) {
        std::vector<double> differences;
        // The shorter pattern's length: positions beyond it have no partner in the other hand.
        const std::size_t n = std::min(atPosition[0].size(), atPosition[1].size());
        for (std::size_t j = 0; j < n; ++j) {
            if (atPosition[0][j] && atPosition[1][j])
                differences.push_back((*atPosition[1][j] - *atPosition[0][j]) / 1000.0);
        }
        // Notes of one position played together lie within half a note of each other. When the
        // typical pair lies further apart, the hands were not at the positions paired (one came
        // in a bar late, say): a mean of those would report a distance between two notes of the
        // pattern as an asynchrony, so there is none.
        std::vector<double> apart;
        for (double d : differences)
            apart.push_back(std::abs(d));
        // intervalUs / 2000 is half a note in milliseconds: 125 ms at 4 notes per second. When
        // this fails, asyncPairs stays 0.
        if (medianOf(apart).value_or(0) < intervalUs / 2000.0) {
            r.asyncPairs = int(differences.size());
            r.asyncMeanMs = mean(differences);
            r.asyncSdMs = sd(differences);
        }
    }
    return r;
}

QString fingerName(Side side, int finger)
{
    static const char* const names[] = {QT_TRANSLATE_NOOP("Evenness", "thumb"),
                                        QT_TRANSLATE_NOOP("Evenness", "index finger"),
                                        QT_TRANSLATE_NOOP("Evenness", "middle finger"),
                                        QT_TRANSLATE_NOOP("Evenness", "ring finger"),
                                        QT_TRANSLATE_NOOP("Evenness", "little finger")};
    if (finger < 1 || finger > 5)
        return handName(side);
    return handName(side) + QStringLiteral(", ") + tr(names[finger - 1]);
}

QStringList describe(const Results& results)
{
    QStringList lines;
    for (Side side : {Side::Left, Side::Right}) {
        const HandFigures& hand = results.hands[std::size_t(side)];
        if (!hand.played)
            continue;
        const QString counts = tr("%1 of %2 notes right, %3 wrong, %4 missing")
                                   .arg(hand.matched)
                                   .arg(hand.expected)
                                   .arg(hand.wrong)
                                   .arg(hand.missing);
        if (!hand.enough) {
            // A hand with too few matched notes gets only its counts, without timing or fingers.
            lines << handName(side) + QStringLiteral(": ") + counts + QStringLiteral("; ")
                         + tr("too few notes to judge (at least %1 needed).").arg(kFewestNotes);
            continue;
        }
        lines << handName(side) + QStringLiteral(": ") + counts + QStringLiteral(".");
        lines << tr("  Timing spread %1 (%2% of a note), %3 (audible from %4); tempo %5 notes/s, set %6.")
                     .arg(ms(hand.ioiSdMs), QString::number(hand.ioiSdPercent, 'f', 1),
                          hand.ioiSdMs < kAudibleMs ? tr("even enough to sound even") : tr("audibly uneven"),
                          ms(kAudibleMs), QString::number(hand.tempoPlayed, 'f', 2),
                          QString::number(results.tempoSet, 'g', 3));
        for (int f = 1; f <= 5; ++f) {
            const FingerFigures& finger = hand.fingers[std::size_t(f - 1)];
            if (finger.notes == 0)
                continue;
            QString words;
            // Within kAudibleMs either way counts as on time.
            if (std::abs(finger.latenessMs) < kAudibleMs)
                words = tr("on time");
            else
                words = finger.latenessMs > 0 ? tr("audibly late") : tr("audibly early");
            QString line = tr("  %1 %2 %3, spread %4")
                               .arg(fingerName(side, f), signedMs(finger.latenessMs), words, ms(finger.spreadMs));
            // Only fingers for which at least one velocity was known get a loudness part.
            if (finger.velocity) {
                QString loud;
                if (std::abs(finger.velocityDeviation) < kAudibleVelocity)
                    loud = tr("as loud as the rest");
                else
                    loud = finger.velocityDeviation > 0 ? tr("audibly louder") : tr("audibly softer");
                line += tr("; velocity %1 (%2 units, %3; audible from %4), spread %5")
                            .arg(units(*finger.velocity, false), units(finger.velocityDeviation, true), loud,
                                 units(kAudibleVelocity, false), units(finger.velocitySd, false));
            }
            lines << line + QStringLiteral(".");
        }
    }
    // Also covers hands that were not at the positions paired: their asyncPairs stayed 0, so they
    // fall through to the "too few" line.
    if (results.asyncPairs >= kFewestNotes) {
        QString words;
        if (std::abs(results.asyncMeanMs) < kAudibleMs)
            words = tr("together");
        else
            words = results.asyncMeanMs > 0 ? tr("right hand audibly behind") : tr("right hand audibly ahead");
        lines << tr("Hands: right minus left %1, %2 (audible from %3), spread %4.")
                     .arg(signedMs(results.asyncMeanMs), words, ms(kAudibleMs), ms(results.asyncSdMs));
    } else if (results.hands[0].played && results.hands[1].played) {
        lines << tr("Hands: too few notes played together to judge.");
    }
    return lines;
}

} // namespace Evenness
