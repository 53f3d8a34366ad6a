#pragma once

#include "data/RecordCursor.h"
#include "cores/exercise/ExerciseCore.h"

#include <functional>

// An exercise that reads each hand's fingers from the exercise database, one row a step, through
// a cursor per hand; the hand's finger label shows the bound column's cell in the current row.
class PatternCore : public ExerciseCore {
    Q_OBJECT
public:
    RecordCursor& cursor(Side side) { return m_cursors[std::size_t(side)]; }

signals:
    // The database could not give what a command needs; the message names what and where.
    void dataError(const QString& message);

protected:
    PatternCore(ExerciseServices services, QObject* parent);

    // Opens a table for each hand's cursor; false (and dataError) when the database fails.
    bool openTables(const QString& databasePath, const QString& leftTable, const QString& rightTable);
    // Binds a hand's label to a column; false (and dataError) when the table lacks it.
    bool bind(Hand& h, const QString& column);

    // A new run of both hands: binds each hand's column (nothing starts when either fails), sets
    // the counters and scores of a new run, lets the exercise prepare each hand, plays the start
    // sound, then shows each hand's first step.
    struct RunStart {
        std::function<bool(Hand&)> bindColumn;
        std::function<void(Hand&)> prepareHand;
        bool startTimers;
    };
    void startRun(const RunStart& run);

    RecordCursor& cursor(const Hand& h) { return m_cursors[std::size_t(h.side)]; }
    void moveFirst(Hand& h);
    void moveNext(Hand& h);

private:
    std::array<RecordCursor, 2> m_cursors;
};
