#pragma once

#include "cores/exercise/Side.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// How evenly a pattern was played at a set tempo: the notes matched to the pattern, then timing
// and loudness per hand and per finger, each figure beside the line where listeners start to hear
// it. Pure arithmetic on onsets the caller has already stamped; no clock is read here.
namespace Evenness {

// Listeners hear a timing step from about 10 ms and a loudness step from about 3 velocity units.
inline constexpr double kAudibleMs = 10.0;
inline constexpr double kAudibleVelocity = 3.0;
// Fewer matched notes than this in a hand and its figures would be noise: the results say so.
inline constexpr int kFewestNotes = 8;

struct PlayedNote {
    Side side = Side::Left;
    int finger = 0;      // 1 thumb .. 5 little finger
    qint64 onsetUs = 0;  // from the run's start, on the clock that stamped the note
    int velocity = -1;   // -1: a computer key, no loudness
};

// One played note after matching: which pattern position it took (-1: an extra note that took
// none) and whether its finger is the one the pattern asks there.
struct MatchedNote {
    PlayedNote note;
    int position = -1;
    bool matched = false;
};

// Played fingers against the pattern's, in order. A wrong finger takes the position it was played
// for (counted wrong, left out of the timing); a left-out finger leaves its position empty without
// shifting the notes after it. Onsets break ties between equally short alignments: the one whose
// positions best fit the played times wins, first against the grid from the first position's due
// time (firstNoteUs, on the onsets' clock), which says where the playing began, then against the
// hand's own line. So a run cut short takes the positions from the start.
std::vector<MatchedNote> align(const std::vector<int>& expectedFingers, const std::vector<PlayedNote>& played,
                               double intervalUs, double firstNoteUs);

struct FingerFigures {
    int notes = 0;                   // matched notes of this finger
    // Its habit: mean lateness against the hand's line (the median finger's habit is 0).
    double latenessMs = 0;
    double spreadMs = 0;             // SD of the residuals around that mean (0 under two notes)
    std::optional<double> velocity;  // mean velocity (piano only)
    double velocityDeviation = 0;    // from the hand's typical finger (median of the fingers' means)
    double velocitySd = 0;
};

struct HandFigures {
    bool played = false;  // the hand was part of the run
    int expected = 0;     // positions the run asked for
    int matched = 0;
    int wrong = 0;        // notes of a wrong finger, and extra notes
    int missing = 0;      // positions nobody played
    bool enough = false;  // enough matched notes to judge
    double ioiSdMs = 0;
    double ioiSdPercent = 0;   // of the mean interval played
    double tempoPlayed = 0;    // notes per second, from the fitted line's slope
    std::optional<double> meanVelocity;
    std::array<FingerFigures, 5> fingers{};  // index finger - 1
};

struct Results {
    double tempoSet = 0;
    std::array<HandFigures, 2> hands{};
    // Right minus left per position both hands matched: positive is the right hand behind. No
    // pairs (and no figure) when the pairs lie typically half a note apart or more: then the hands
    // were not playing the positions paired.
    int asyncPairs = 0;
    double asyncMeanMs = 0;
    double asyncSdMs = 0;
    std::vector<MatchedNote> notes;  // both hands, in the order played
    // Each matched note's residual against its hand's fitted line, for the picture.
    std::vector<double> residualMs;  // parallel to notes; 0 where not matched
};

// Settings of a run and what was played, to figures. expected[side] is empty for a hand not asked;
// the first position of each is due at firstNoteUs.
Results analyse(const std::array<std::vector<int>, 2>& expected, const std::vector<PlayedNote>& played,
                double notesPerSecond, double firstNoteUs);

// The results as a pianist reads them, one line each: per hand the spread and tempo, per finger
// its habit and loudness, the hands' asynchrony. Every figure stands beside its audibility line.
QStringList describe(const Results& results);

// "Left hand, ring finger" and the like.
QString fingerName(Side side, int finger);

} // namespace Evenness
