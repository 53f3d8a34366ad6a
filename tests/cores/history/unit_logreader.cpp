/*
 * Checks `LogReader`, which turns the bytes of a results log into `Statistics::LoggedRun` records:
 * name, exercise, count, total and a time. Each entry is a stamp line, a name line, a line naming
 * the exercise and its count, an "N  points" line and an empty line. Other lines, such as pass
 * results, are passed over, and a damaged entry is skipped without losing the next one. Stamps
 * carry a month and day but no year, so `parse` takes a reference date to resolve them, and `read`
 * gives no runs for a missing file.
 */
#include "cores/history/LogReader.h"

#include <QDateTime>
#include <QtTest>

namespace {

// Builds one entry with CRLF endings; for example, `entry("03-05 09:07:04", "Ana", "Random 20
// tasks", 87)` ends with "87  points", two spaces, then an empty line.
QByteArray entry(const char* stamp, const char* name, const char* what, int total)
{
    return QByteArray(stamp) + "\r\n" + name + "\r\n" + what + "\r\n" + QByteArray::number(total) + "  points\r\n\r\n";
}

qint64 at(int year, int month, int day, int h, int m, int s)
{
    // `QDateTime` from a date and a time is local time, so the expected stamps are local
    // milliseconds since the epoch.
    return QDateTime(QDate(year, month, day), QTime(h, m, s)).toMSecsSinceEpoch();
}

} // namespace

class LogReaderTest : public QObject {
    Q_OBJECT
private slots:
    void eachKindOfEntry_data();
    void eachKindOfEntry();
    void damagedEntriesAreSkipped_data();
    void damagedEntriesAreSkipped();
    void yearsCountBackFromTheLastChange();
    void tenThousandEntries();
    void missingLogReadsAsNoRuns();
};

void LogReaderTest::eachKindOfEntry_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("total");
    // Each row checks how the exercise word maps to its key: "Random" to random, "Sequential" to
    // sequential, "Memory test" to memory. The number after it becomes the count.
    QTest::newRow("random") << entry("03-05 09:07:04", "Ana", "Random 20 tasks", 87) << "Ana" << "random" << 20 << 87;
    QTest::newRow("sequential, after its pass lines")
        << QByteArray("left hand sequence1 40 points\r\nright hand sequence1 35 points\r\n+ last task points diference\r\n")
               + entry("03-05 09:07:04", "Ana Maria de la Cruz", "Sequential 1 sequences", 80)
        << "Ana Maria de la Cruz" << "sequential" << 1 << 80;
    QTest::newRow("memory, empty name") << QByteArray("left hand memory test1 15 points\r\n") + entry("03-05 09:07:04", "", "Memory test 2 memory tasks", 0)
                                        << "" << "memory" << 2 << 0;
    // A negative count is kept as written, and LF-only line endings read like CRLF.
    QTest::newRow("negative count, LF only") << entry("03-05 09:07:04", "Ana", "Random -3 tasks", 0).replace("\r\n", "\n")
                                             << "Ana" << "random" << -3 << 0;
}

void LogReaderTest::eachKindOfEntry()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, exercise);
    QFETCH(int, count);
    QFETCH(int, total);
    // The reference date 2026-12-01 comes after March 5, so "03-05" resolves to 2026.
    const std::vector<Statistics::LoggedRun> runs = LogReader::parse(bytes, QDate(2026, 12, 1));
    QCOMPARE(runs.size(), std::size_t(1));
    QCOMPARE(runs[0].name, name);
    QCOMPARE(runs[0].exercise, exercise);
    QCOMPARE(runs[0].count, count);
    QCOMPARE(runs[0].total, total);
    QCOMPARE(runs[0].at, at(2026, 3, 5, 9, 7, 4));
}

void LogReaderTest::damagedEntriesAreSkipped_data()
{
    const QByteArray good = entry("03-06 10:00:00", "Bo", "Random 5 tasks", 12);
    QTest::addColumn<QByteArray>("bytes");
    // Each row puts a damaged entry next to Bo's good one, and only Bo's may come through.
    QTest::newRow("cut after the name") << QByteArray("03-05 09:07:04\r\nAna\r\n") + good;
    QTest::newRow("cut at the very end") << good + "03-07 11:00:00\r\nAna\r\nRandom 5 tas";
    QTest::newRow("garbled what line") << entry("03-05 09:07:04", "Ana", "Random five tasks", 3) + good;
    QTest::newRow("garbled points") << entry("03-05 09:07:04", "Ana", "Random 5 tasks", 3).replace("  points", " pts") + good;
    QTest::newRow("impossible date") << entry("13-45 09:07:04", "Ana", "Random 5 tasks", 3) + good;
    // The explicit length of 14 keeps the leading NUL byte, which the constructor taking only a C
    // string would stop at.
    QTest::newRow("binary noise") << QByteArray("\x00\xff\x13garbage\r\n\r\n", 14) + good;
}

void LogReaderTest::damagedEntriesAreSkipped()
{
    QFETCH(QByteArray, bytes);
    const std::vector<Statistics::LoggedRun> runs = LogReader::parse(bytes, QDate(2026, 12, 1));
    QCOMPARE(runs.size(), std::size_t(1));
    QCOMPARE(runs[0].name, QStringLiteral("Bo"));
    QCOMPARE(runs[0].total, 12);
}

void LogReaderTest::yearsCountBackFromTheLastChange()
{
    // December, then January: the year turned between them.
    const QByteArray bytes = entry("11-30 08:00:00", "A", "Random 5 tasks", 1) + entry("12-31 23:59:59", "A", "Random 5 tasks", 2)
        + entry("01-02 07:00:00", "A", "Random 5 tasks", 3);
    // Counting back from the last entry: 01-02 falls in the reference year 2027, and 12-31 comes
    // later in the year than 01-02, so the year steps back to 2026. 11-30 comes before 12-31 and
    // stays in 2026.
    const std::vector<Statistics::LoggedRun> runs = LogReader::parse(bytes, QDate(2027, 1, 2));
    QCOMPARE(runs.size(), std::size_t(3));
    QCOMPARE(runs[0].at, at(2026, 11, 30, 8, 0, 0));
    QCOMPARE(runs[1].at, at(2026, 12, 31, 23, 59, 59));
    QCOMPARE(runs[2].at, at(2027, 1, 2, 7, 0, 0));
}

void LogReaderTest::tenThousandEntries()
{
    QByteArray bytes;
    for (int i = 0; i < 10000; ++i) {
        bytes += "left hand sequence1 40 points\r\n";
        // Totals run from 0 to 9999, so a last total of 9999 shows that entries keep their order
        // and none is dropped. Each one comes after a pass line that must be passed over.
        bytes += entry("03-05 09:07:04", "Ana", "Sequential 1 sequences", i);
    }
    QElapsedTimer timer;
    timer.start();
    const std::vector<Statistics::LoggedRun> runs = LogReader::parse(bytes, QDate(2026, 12, 1));
    QCOMPARE(runs.size(), std::size_t(10000));
    QCOMPARE(runs.back().total, 9999);
    // The time is only reported, never asserted, so a slow machine cannot fail the test.
    qInfo("10,000 entries read in %lld ms", timer.elapsed());
}

void LogReaderTest::missingLogReadsAsNoRuns()
{
    QTemporaryDir dir;
    QVERIFY(LogReader::read(dir.filePath(QStringLiteral("Results Log.TXT"))).empty());
    // A directory at the log's path reads as no runs, the same as a missing file.
    QVERIFY(LogReader::read(dir.path()).empty()); // a folder in its place
}

QTEST_GUILESS_MAIN(LogReaderTest)
#include "unit_logreader.moc"
