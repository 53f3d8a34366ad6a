#include "cores/sequential/SequentialCore.h"

#include "cores/exercise/ExerciseTable.h"
#include "log/LogGrammar.h"

#include "settings/Module1.h"
#include "cores/exercise/Int16.h"

SequentialCore::SequentialCore(ExerciseServices services, QObject* parent)
    : PatternCore(std::move(services), parent)
{
}

bool SequentialCore::openDatabase(const QString& databasePath)
{
    return openTables(databasePath, QStringLiteral("Levavezbe"), QStringLiteral("Desnavezbe"));
}

void SequentialCore::Start()
{
    // The exercise chosen last; a choice made during a run waits for this.
    const QString column = QString::number(settings().ExerciseIndex);
    startRun({[this, column](Hand& h) { return bind(h, column); },
              [](Hand& h) {
                  h.view.status.clear();
                  h.ticks = 0;
              },
              true});
}

RunInfo SequentialCore::runInfo() const
{
    RunInfo run = ExerciseCore::runInfo(ExerciseTable::sequential().id, settings().LeftSequenceCount, settings().RightSequenceCount);
    run.hanon = settings().ExerciseIndex + 1; // the list shows Hanon1 for index 0
    return run;
}

void SequentialCore::advance(Hand& h)
{
    if (h.completed >= sequenceCount(h)) {
        endHand(h);
        return;
    }
    moveNext(h);
    restartPacing(h);
    h.task = h.view.finger;
    if (cursor(h).isEOF() || h.view.finger == QLatin1String("0")) {
        // One pass is complete; the next begins with the first step again.
        moveFirst(h);
        h.task = h.view.finger;
        appendHandLine(h, QStringLiteral("sequence"), int(h.completed) + 1);
        (void)checkedAdd(h.completed, 1);
    }
}

void SequentialCore::appendRunEntry()
{
    // The last-task line heads the summary; it is written with it or not at all.
    appendTextAndEntry(LogGrammar::lastTaskLine(), summaryText(LogGrammar::whatLine(ExerciseTable::sequential().what, settings().LeftSequenceCount)));
}
