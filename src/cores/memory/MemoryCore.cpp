#include "cores/memory/MemoryCore.h"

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

void MemoryCore::setNotesPerTask(int notes)
{
    const NotesTable& t = tableFor(notes);
    m_notes = t.notes;
    m_patternCount = t.patterns;
    // Unbound while the table changes: a column the new table lacks is drawn again, not an error.
    std::array<bool, 2> bound{};
    for (Side side : {Side::Left, Side::Right}) {
        bound[std::size_t(side)] = !cursor(side).DataField().isEmpty();
        cursor(side).setDataField(QString());
    }
    refreshTables(QString::fromLatin1(t.table));
    for (Side side : {Side::Left, Side::Right}) {
        // A hand that has ended stays blank; Start binds it again.
        if (bound[std::size_t(side)] && !hand(side).ended)
            bindPattern(hand(side)); // the cursor stands on the new table's first row
    }
    notify();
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
    appendEntry(summaryText(QStringLiteral("Memory test ") + QString::number(settings().LeftSequenceCount) + QStringLiteral(" memory tasks")));
}
