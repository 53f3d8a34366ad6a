/*
 * Turns the bytes of the results log back into dated runs. parse() first strips line ends. It then
 * takes each time-stamp line followed by a name, an exercise and a total as one entry. Finally it
 * walks the entries backwards to give each one a year, anchored on the file's last change. read()
 * only opens the file and hands its bytes and modification date to parse().
 */
#include "cores/history/LogReader.h"

#include "cores/exercise/ExerciseTable.h"
#include "log/LogGrammar.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace LogReader {

namespace {

using LogGrammar::Stamp;

struct Entry {
    Stamp stamp;
    QString name;
    QString exercise;
    int count = 0;
    int total = 0;
};

// A sort key within one year, used only to compare neighbouring entries; month times 32 keeps
// every day of a month below the next month.
int order(const Stamp& s)
{
    return ((s.month * 32 + s.day) * 24 + s.time.hour()) * 3600 + s.time.minute() * 60 + s.time.second();
}

} // namespace

std::vector<Statistics::LoggedRun> parse(const QByteArray& bytes, const QDate& lastDate)
{
    // The log is written in the system's 8-bit encoding; names are all that can hold more.
    const QString text = QString::fromLocal8Bit(bytes);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    std::vector<Entry> entries;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<Stamp> stamp = LogGrammar::readStamp(lines[i]);
        // A stamp needs three more lines (name, exercise, total); too near the end, it is passed
        // over.
        if (!stamp || i + 3 >= lines.size())
            continue;
        const std::optional<ExerciseTable::What> what = ExerciseTable::readWhat(lines[i + 2]);
        const std::optional<int> total = LogGrammar::readTotal(lines[i + 3]);
        if (!what || !total)
            continue; // cut short or garbled: the next time stamp starts afresh
        entries.push_back({*stamp, lines[i + 1], what->exercise, what->count, *total});
        // Skips the entry's lines; after a failed entry only the stamp line itself is passed, so a
        // later stamp inside the garbled part is still tried.
        i += 3;
    }
    std::vector<Statistics::LoggedRun> runs(entries.size());
    int year = lastDate.year();
    // The walk runs backwards because only the last entry's year is known: if 30 Dec is followed
    // by 2 Jan, 30 Dec's key is larger, so it gets the year before.
    for (std::size_t k = entries.size(); k-- > 0;) {
        if (k + 1 < entries.size() && order(entries[k].stamp) > order(entries[k + 1].stamp))
            --year;
        const Entry& e = entries[k];
        QDate date(year, e.stamp.month, e.stamp.day);
        if (!date.isValid()) // 29 February of a year that has none
            date = QDate(year, e.stamp.month, 28);
        runs[k] = {QDateTime(date, e.stamp.time).toMSecsSinceEpoch(), e.name, e.exercise, e.count, e.total};
    }
    return runs;
}

std::vector<Statistics::LoggedRun> read(const QString& path)
{
    if (path.isEmpty())
        return {}; // no log to read
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QDate lastDate = QFileInfo(file).lastModified().date();
    return parse(file.readAll(), lastDate);
}

} // namespace LogReader
