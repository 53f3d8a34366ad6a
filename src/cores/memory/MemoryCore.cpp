#include "cores/memory/MemoryCore.h"

#include "cores/exercise/ExerciseTable.h"
#include "log/LogGrammar.h"

#include "settings/Module1.h"
#include "cores/exercise/Int16.h"
#include "platform/RandomSource.h"

#include <algorithm>
#include <cmath>

namespace {

struct NotesTable {
    int notes;
    const char* table;
    qint16 patterns;
};
constexpr NotesTable kTables[] = {{3, "mem3", 59}, {4, "mem4", 80}, {5, "mem5", 58}};

const NotesTable& tableFor(int notes)
{
    for (const NotesTable& t : kTables) {
        if (t.notes == notes)
            return t;
    }
    return kTables[2];
}

} // namespace

MemoryCore::MemoryCore(ExerciseServices services, RandomSource& random, QObject* parent)
    : PatternCore(std::move(services), parent), m_random(random)
{
}

QString MemoryCore::memorizeText() { return tr("MEMORIZE"); }
QString MemoryCore::repeatText() { return tr("REPEAT"); }

bool MemoryCore::openDatabase(const QString& databasePath)
{
    const NotesTable& t = tableFor(m_notes);
    m_patternCount = t.patterns;
    const QString table = QString::fromLatin1(t.table);
    return openTables(databasePath, table, table);
}

bool MemoryCore::setNotesPerTask(int notes)
{
    const NotesTable& t = tableFor(notes);
    // The new table is read and each running hand bound to it on copies of the cursors first, so
    // that a table the database lacks (or lacks the column for) leaves both hands exactly as they
    // were: bound to the old table, on the same column and row.
    std::array<RecordCursor, 2> next{cursor(Side::Left), cursor(Side::Right)};
    std::array<bool, 2> rebind{};
    const std::array<qint16, 2> patterns{settings().LeftMemoryPattern, settings().RightMemoryPattern};
    const qint16 previousCount = m_patternCount;
    m_patternCount = t.patterns;
    bool ok = true;
    for (Side side : {Side::Left, Side::Right}) {
        const std::size_t s = std::size_t(side);
        // A hand that has ended stays blank; Start binds it again.
        rebind[s] = !next[s].DataField().isEmpty() && !hand(side).ended;
        next[s].setDataField(QString());
        next[s].setRecordSource(QString::fromLatin1(t.table));
        if (!next[s].Refresh()) {
            ok = false;
            emit dataError(next[s].errorString());
            break;
        }
        if (!rebind[s])
            continue;
        // A pattern drawn from a larger table (80 with four notes) may not exist in the smaller
        // one (58 with five): it is drawn again within the new table.
        if (patternIndex(hand(side)) < 0 || patternIndex(hand(side)) >= m_patternCount)
            drawPattern(hand(side));
        if (!next[s].setDataField(QString::number(patternIndex(hand(side))))) {
            ok = false;
            emit dataError(next[s].errorString());
            break;
        }
    }
    if (!ok) {
        m_patternCount = previousCount;
        settings().LeftMemoryPattern = patterns[0];
        settings().RightMemoryPattern = patterns[1];
        return false;
    }
    m_notes = t.notes;
    for (Side side : {Side::Left, Side::Right}) {
        // The cursor stands on the new table's first row.
        cursor(side) = next[std::size_t(side)];
        if (rebind[std::size_t(side)])
            hand(side).view.finger = cursor(side).text();
    }
    notify();
    return true;
}

qint16& MemoryCore::patternIndex(const Hand& h)
{
    return h.side == Side::Left ? settings().LeftMemoryPattern : settings().RightMemoryPattern;
}

void MemoryCore::drawPattern(Hand& h)
{
    const auto drawn = static_cast<int>(std::floor(double(m_random.next()) * m_patternCount));
    patternIndex(h) = static_cast<qint16>(std::clamp(drawn, 0, m_patternCount - 1));
}

bool MemoryCore::bindPattern(Hand& h)
{
    // A pattern drawn from a larger table (80 with four notes) may not exist in the smaller one
    // chosen since (58 with five): draw again within the table in force.
    if (patternIndex(h) < 0 || patternIndex(h) >= m_patternCount)
        drawPattern(h);
    return bind(h, QString::number(patternIndex(h)));
}

void MemoryCore::Start()
{
    // Start draws nothing: each hand begins with the pattern it was given last.
    startRun({[this](Hand& h) { return bindPattern(h); },
              [](Hand& h) {
                  h.view.status = memorizeText();
                  h.view.fingerVisible = true;
              },
              false});
}

RunInfo MemoryCore::runInfo() const
{
    RunInfo run = ExerciseCore::runInfo(ExerciseTable::memory().id, settings().LeftSequenceCount, settings().RightSequenceCount);
    run.notesPerTask = m_notes;
    return run;
}

void MemoryCore::advance(Hand& h)
{
    moveNext(h);
    if (!h.view.fingerVisible)
        restartPacing(h);
    h.task = h.view.finger;
    if (h.view.finger != QLatin1String("0") && !cursor(h).isEOF())
        return;

    // The pattern has ended: back to its first note.
    moveFirst(h);
    h.task = h.view.finger;
    if (h.view.fingerVisible) {
        // Memorised: hide it and ask it back.
        h.view.fingerVisible = false;
        h.view.status = repeatText();
        restartPacing(h);
        return;
    }

    // Played back: the task is complete.
    appendHandLine(h, QStringLiteral("memory test"), int(h.completed) + 1);
    (void)checkedAdd(h.completed, 1);
    if (h.completed >= sequenceCount(h)) {
        endHand(h);
        return;
    }
    h.view.fingerVisible = true;
    h.view.status = memorizeText();
    h.timer->stop();
    drawPattern(h);
    bind(h, QString::number(patternIndex(h)));
}

void MemoryCore::appendRunEntry()
{
    appendEntry(summaryText(LogGrammar::whatLine(ExerciseTable::memory().what, settings().LeftSequenceCount)));
}
