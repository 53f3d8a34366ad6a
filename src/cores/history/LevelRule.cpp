/*
 * Maps a pacing interval to a level name and picks the next run's interval from a run's tally.
 * Both name() and afterRun() first snap the interval to the nearest entry of kIntervals through
 * indexOf(), so an interval that is not in the list still gets a level. afterRun() compares the
 * run's accuracy and the median time of its correct answers with the thresholds in the header. It
 * then returns the step together with a translated sentence giving the reason.
 */
#include "cores/history/LevelRule.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>

namespace Levels {

QString name(int milliseconds)
{
    // The strings are only marked for translation here and are translated on each call, so a
    // change of language shows at once; their order follows kIntervals, slowest first.
    static const std::array<const char*, 5> names{QT_TRANSLATE_NOOP("LevelDialog", "Absolute beginner"),
                                                  QT_TRANSLATE_NOOP("LevelDialog", "Beginner"),
                                                  QT_TRANSLATE_NOOP("LevelDialog", "Intermediate"),
                                                  QT_TRANSLATE_NOOP("LevelDialog", "Advanced"),
                                                  QT_TRANSLATE_NOOP("LevelDialog", "Pro")};
    return QCoreApplication::translate("LevelDialog", names[std::size_t(indexOf(milliseconds))]);
}

// On a tie the slower level wins, because only a strictly smaller distance moves best: for 1500
// ms, 2000 and 1000 are both 500 away, and index 1 (2000 ms) is kept.
int indexOf(int milliseconds)
{
    int best = 0;
    for (int i = 1; i < int(kIntervals.size()); ++i) {
        if (std::abs(kIntervals[std::size_t(i)] - milliseconds) < std::abs(kIntervals[std::size_t(best)] - milliseconds))
            best = i;
    }
    return best;
}

namespace {
QString percent(double share)
{
    // Rounds half up to a whole percent: 19 of 20 right is 0.95 and prints "95%".
    return QString::number(int(std::floor(share * 100 + 0.5))) + QLatin1Char('%');
}
QString levelText(int ms)
{
    return QCoreApplication::translate("Levels", "%1 (a tick every %2 ms)").arg(name(ms)).arg(ms);
}
} // namespace

Choice afterRun(int levelMs, const RunTally& run)
{
    const int index = indexOf(levelMs);
    Choice c;
    c.milliseconds = levelMs;
    // Without answers there is no accuracy to compute, and dividing by zero is avoided; step stays
    // 0.
    if (run.answers <= 0) {
        c.why = QCoreApplication::translate("Levels", "Level %1 kept: the last run had no answers.").arg(levelText(levelMs));
        return c;
    }
    // For example, 19 of 20 right gives 0.95, which reaches kUpAccuracy.
    const double accuracy = double(run.correct) / run.answers;
    const QString right = percent(accuracy);
    // A run with no median (no correct answers) never counts as quick; at 1000 ms the median must
    // be 500 ms or less.
    const bool quick = run.medianMs && *run.medianMs <= kQuickShare * levelMs;
    if (accuracy >= kUpAccuracy && quick) {
        // At 400 ms there is no faster level, so step stays 0.
        if (index + 1 < int(kIntervals.size())) {
            c.step = 1;
            c.milliseconds = kIntervals[std::size_t(index + 1)];
            c.why = QCoreApplication::translate("Levels", "Next run: %1, one level faster. The last run was %2 right "
                                                          "and half the answers came within %3 ms, well before the first tick.")
                        .arg(levelText(c.milliseconds), right)
                        .arg(int(std::lround(*run.medianMs)));
        } else {
            c.why = QCoreApplication::translate("Levels", "Next run: %1 again. The last run was %2 right and quick, "
                                                          "and there is no faster level.")
                        .arg(levelText(levelMs), right);
        }
    } else if (accuracy < kDownAccuracy) {
        // At 3000 ms there is no slower level, so step stays 0.
        if (index > 0) {
            c.step = -1;
            c.milliseconds = kIntervals[std::size_t(index - 1)];
            c.why = QCoreApplication::translate("Levels", "Next run: %1, one level slower. The last run was %2 right, "
                                                          "under 80%.")
                        .arg(levelText(c.milliseconds), right);
        } else {
            c.why = QCoreApplication::translate("Levels", "Next run: %1 again. The last run was %2 right, under 80%, "
                                                          "and there is no slower level.")
                        .arg(levelText(levelMs), right);
        }
    } else if (accuracy >= kUpAccuracy) {
        // Accurate enough to move up but too slow: the level is kept.
        c.why = QCoreApplication::translate("Levels", "Next run: %1 again. The last run was %2 right, but half the "
                                                      "answers took longer than %3 ms (half a tick).")
                    .arg(levelText(levelMs), right)
                    .arg(int(std::lround(kQuickShare * levelMs)));
    } else {
        // Accuracy from 0.80 up to just under 0.95 keeps the level.
        c.why = QCoreApplication::translate("Levels", "Next run: %1 again. The last run was %2 right: between 80% "
                                                      "and 95%, the right place to practise.")
                    .arg(levelText(levelMs), right);
    }
    return c;
}

} // namespace Levels
