#include "cores/exercise/PatternCore.h"

#include <QSignalBlocker>

PatternCore::PatternCore(ExerciseServices services, QObject* parent)
    : ExerciseCore(std::move(services), parent)
{
}

bool PatternCore::openTables(const QString& databasePath, const QString& leftTable, const QString& rightTable)
{
    bool ok = true;
    const QString tables[] = {leftTable, rightTable};
    for (std::size_t i = 0; i < 2; ++i) {
        m_cursors[i].setDatabaseName(databasePath);
        m_cursors[i].setRecordSource(tables[i]);
        if (!m_cursors[i].Refresh() && ok) {
            ok = false;
            emit dataError(m_cursors[i].errorString());
        }
    }
    return ok;
}

bool PatternCore::bind(Hand& h, const QString& column)
{
    RecordCursor& c = cursor(h);
    const QString previous = c.DataField();
    if (!c.setDataField(column)) {
        emit dataError(c.errorString());
        // A run going on keeps its column: unbound, its hand would step through empty cells.
        c.setDataField(previous);
        return false;
    }
    h.view.finger = c.text();
    return true;
}

void PatternCore::startRun(const RunStart& run)
{
    // Both hands or neither: a hand bound alone would show a step of a run that never started.
    // A refused Start leaves both cursors as they were: table, column and row.
    const std::array<RecordCursor, 2> saved = m_cursors;
    const std::array<QString, 2> fingers{hand(Side::Left).view.finger, hand(Side::Right).view.finger};
    const auto bindBoth = [&] {
        const bool leftBound = run.bindColumn(hand(Side::Left));
        const bool rightBound = run.bindColumn(hand(Side::Right));
        if (leftBound && rightBound)
            return true;
        m_cursors = saved;
        for (Side side : {Side::Left, Side::Right})
            hand(side).view.finger = fingers[std::size_t(side)];
        return false;
    };
    // First from the tables in hand, reading again those whose last read failed; if they cannot
    // serve (a table read before the file was repaired may lack the column), once more from the
    // file as it is now, and only that attempt reports what is missing.
    for (RecordCursor& c : m_cursors) {
        if (!c.isLoaded())
            c.Refresh();
    }
    bool bound = false;
    {
        const QSignalBlocker quiet(this);
        bound = bindBoth();
    }
    if (!bound) {
        for (RecordCursor& c : m_cursors)
            c.Refresh();
        bound = bindBoth();
    }
    if (!bound) {
        notify();
        return;
    }
    for (Side side : {Side::Left, Side::Right}) {
        Hand& h = hand(side);
        h.completed = 0;
        h.started = true;
        h.ended = false;
        run.prepareHand(h);
    }
    clearScores();
    playSound();
    for (Side side : {Side::Left, Side::Right}) {
        Hand& h = hand(side);
        moveFirst(h);
        if (run.startTimers)
            h.timer->start();
        h.task = h.view.finger;
    }
    reportRunStarted();
    notify();
}

void PatternCore::moveFirst(Hand& h)
{
    cursor(h).MoveFirst();
    if (!cursor(h).DataField().isEmpty())
        h.view.finger = cursor(h).text();
}

void PatternCore::moveNext(Hand& h)
{
    cursor(h).MoveNext();
    if (!cursor(h).DataField().isEmpty())
        h.view.finger = cursor(h).text();
}
