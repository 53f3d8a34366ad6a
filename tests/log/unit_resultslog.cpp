/*
 * Checks that the results log stamps, appends, redirects and finds its files as the program needs.
 * Each slot builds its own temporary program directory and a FakeClock, so no case sees another's
 * files. The appends test shows that the clock's default time is 5 March, 09:07:04. A ResultsLog
 * only appends to its file and never rewrites it. Its Outcome carries an ok flag and a notice, and
 * the notice holds text only on a redirected log's first append or on a redirected log's failure.
 */
#include "log/ResultsLog.h"
#include "platform/ProgramFiles.h"
#include "support/Fakes.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QtTest>

class ResultsLogTest : public QObject {
    Q_OBJECT
private slots:
    void timeStampIsMonthDayAndTwentyFourHourTime_data();
    void timeStampIsMonthDayAndTwentyFourHourTime();
    void appendsKeepEarlierBytesAndEndLinesWithCrLf();
    void logKeptInPlaceOfAnUnwritableOneSaysSoOnceNamingBoth();
    void programFilesAreFoundWhateverTheirCase_data();
    void programFilesAreFoundWhateverTheirCase();
};

// The rows pin a month-day order with no year, a 24-hour clock (23 stays 23) and zero padding at
// midnight.
void ResultsLogTest::timeStampIsMonthDayAndTwentyFourHourTime_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("stamp");
    QTest::newRow("5 March, morning") << QDateTime(QDate(2026, 3, 5), QTime(9, 7, 4)) << "03-05 09:07:04";
    QTest::newRow("evening, no year") << QDateTime(QDate(2031, 12, 28), QTime(23, 59, 59)) << "12-28 23:59:59";
    QTest::newRow("midnight") << QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0)) << "01-01 00:00:00";
}

void ResultsLogTest::timeStampIsMonthDayAndTwentyFourHourTime()
{
    QFETCH(QDateTime, time);
    QFETCH(QString, stamp);
    FakeClock clock;
    clock.time = time;
    TempProgramDir dir;
    // The path is only needed to build the log; nothing is appended here.
    ResultsLog log(dir.file(QStringLiteral("Results Log.TXT")), clock);
    QCOMPARE(log.timeStamp(), stamp);
}

void ResultsLogTest::appendsKeepEarlierBytesAndEndLinesWithCrLf()
{
    TempProgramDir dir;
    const QString path = dir.file(QStringLiteral("Results Log.TXT"));
    // An older entry, possibly from another program version: never read, never rewritten.
    const QByteArray earlier = "01-02 03:04:05\r\nOld \xe9 bytes\r\nRandom 20 tasks\r\n87  points\r\n\r\n";
    {
        // The earlier entry is written raw and includes a byte above 0x7f, so any re-encoding or
        // rewrite of the file would change the compared bytes.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    }
    FakeClock clock;
    ResultsLog log(path, clock);
    // AppendLogText adds the text and a CRLF with no stamp. AppendLogEntry puts the clock's stamp
    // line first and one more CRLF after, so the entry ends with a blank line.
    QVERIFY(log.AppendLogText(QStringLiteral("left hand sequence1 40 points")).ok);
    QVERIFY(log.AppendLogEntry(QStringLiteral("Ana\r\nSequential 8 sequences\r\n300  points\r\n")).ok);
    QCOMPARE(dir.read(QStringLiteral("Results Log.TXT")),
             earlier + "left hand sequence1 40 points\r\n"
                       "03-05 09:07:04\r\nAna\r\nSequential 8 sequences\r\n300  points\r\n\r\n");
}

void ResultsLogTest::logKeptInPlaceOfAnUnwritableOneSaysSoOnceNamingBoth()
{
    TempProgramDir program;
    TempProgramDir data;
    const QString unwritable = program.file(QStringLiteral("Results Log.TXT"));
    const QString path = data.file(QStringLiteral("Results Log.TXT"));
    FakeClock clock;
    ResultsLog log(path, clock);
    // The file beside the program is never created; only its path and the reason go into the
    // notice.
    log.setWrittenInsteadOf(unwritable, QStringLiteral("Permission denied"));
    const ResultsLog::Outcome first = log.AppendLogText(QStringLiteral("left hand sequence1 40 points"));
    QVERIFY(first.ok);
    QCOMPARE(first.notice, QStringLiteral("The results log beside the program\n\"%1\"\ncannot be written (Permission "
                                          "denied). This session's results are written to\n\"%2\"\ninstead, and View "
                                          "results opens that file.")
                               .arg(unwritable, path));
    // Once: the rest of the session's results go the same way without a word.
    const ResultsLog::Outcome second = log.AppendLogEntry(QStringLiteral("Ana\r\nSequential 8 sequences\r\n300  points\r\n"));
    QVERIFY(second.ok);
    QVERIFY(second.notice.isEmpty());
    QCOMPARE(data.read(QStringLiteral("Results Log.TXT")),
             "left hand sequence1 40 points\r\n03-05 09:07:04\r\nAna\r\nSequential 8 sequences\r\n300  points\r\n\r\n");

    // Said with a failure as well: the user reads why the failing file is not the one beside the program.
    TempProgramDir full;
    // A folder at the log's path makes the append fail, so ok is false.
    QVERIFY(QDir().mkpath(full.file(QStringLiteral("Results Log.TXT")))); // a folder in its place
    ResultsLog failing(full.file(QStringLiteral("Results Log.TXT")), clock);
    failing.setWrittenInsteadOf(unwritable, QStringLiteral("Permission denied"));
    const ResultsLog::Outcome failed = failing.AppendLogEntry(QStringLiteral("Ana\r\nRandom 3 tasks\r\n15  points\r\n"));
    QVERIFY(!failed.ok);
    // Even on failure, the notice names the unwritable file.
    QVERIFY(failed.notice.contains(unwritable));
    // A log written where it belongs says nothing.
    TempProgramDir plain;
    ResultsLog where(plain.file(QStringLiteral("Results Log.TXT")), clock);
    // A log without setWrittenInsteadOf gives no notice on a successful append.
    QVERIFY(where.AppendLogText(QStringLiteral("x")).notice.isEmpty());
}

void ResultsLogTest::programFilesAreFoundWhateverTheirCase_data()
{
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");
    QTest::newRow("exact") << "XYL.WAV" << "XYL.WAV" << "XYL.WAV";
    QTest::newRow("lower case asked") << "XYL.WAV" << "xyl.wav" << "XYL.WAV";
    QTest::newRow("log named two ways") << "Results Log.TXT" << "Results Log.txt" << "Results Log.TXT";
    // An empty onDisk creates no file, and path() then returns the name as asked.
    QTest::newRow("missing: the name as asked") << "" << "Results Log.TXT" << "Results Log.TXT";
}

void ResultsLogTest::programFilesAreFoundWhateverTheirCase()
{
    QFETCH(QString, onDisk);
    QFETCH(QString, asked);
    QFETCH(QString, found);
    TempProgramDir dir;
    if (!onDisk.isEmpty()) {
        QFile f(dir.file(onDisk));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const ProgramFiles files(dir.path());
    // The expected path passes through toNativeSeparators, because path() returns native
    // separators while dir.file builds the path with forward slashes.
    QCOMPARE(files.path(asked), QDir::toNativeSeparators(dir.file(found)));
}

QTEST_GUILESS_MAIN(ResultsLogTest)
#include "unit_resultslog.moc"
