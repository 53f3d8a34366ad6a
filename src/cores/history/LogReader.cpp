#include "cores/history/LogReader.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace LogReader {

namespace {

struct Stamp {
    int month = 0;
    int day = 0;
    QTime time;
};

std::optional<Stamp> stampOf(const QString& line)
{
    static const QRegularExpression re(QStringLiteral(R"(^(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d)$)"));
    if (line.size() != 14 || line[2] != QLatin1Char('-')) // most lines are no stamp: skip the expression
        return std::nullopt;
    const QRegularExpressionMatch m = re.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    Stamp s{m.captured(1).toInt(), m.captured(2).toInt(), QTime(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt())};
    if (s.month < 1 || s.month > 12 || s.day < 1 || s.day > 31 || !s.time.isValid())
        return std::nullopt;
    return s;
}

struct Entry {
    Stamp stamp;
    QString name;
    QString exercise;
    int count = 0;
    int total = 0;
};

bool readWhat(const QString& line, Entry& e)
{
    static const QRegularExpression re(QStringLiteral(
        R"(^(?:Random (-?\d+) tasks|Sequential (-?\d+) sequences|Memory test (-?\d+) memory tasks)$)"));
    const QRegularExpressionMatch m = re.match(line);
    if (!m.hasMatch())
        return false;
    static const char* const kinds[] = {"random", "sequential", "memory"};
    for (int i = 1; i <= 3; ++i) {
        if (m.capturedLength(i) > 0) {
            e.exercise = QString::fromLatin1(kinds[i - 1]);
            e.count = m.captured(i).toInt();
        }
    }
    return true;
}

bool readPoints(const QString& line, int& total)
{
    static const QRegularExpression re(QStringLiteral(R"(^(-?\d+)  points$)"));
    const QRegularExpressionMatch m = re.match(line);
    if (!m.hasMatch())
        return false;
    bool ok = false;
    total = m.captured(1).toInt(&ok);
    return ok;
}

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
        const std::optional<Stamp> stamp = stampOf(lines[i]);
        if (!stamp || i + 3 >= lines.size())
            continue;
        Entry e;
        e.stamp = *stamp;
        e.name = lines[i + 1];
        if (!readWhat(lines[i + 2], e) || !readPoints(lines[i + 3], e.total))
            continue; // cut short or garbled: the next time stamp starts afresh
        entries.push_back(e);
        i += 3;
    }
    std::vector<Statistics::LoggedRun> runs(entries.size());
    int year = lastDate.year();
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
