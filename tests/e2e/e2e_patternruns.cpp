// The sequential and memory windows of the real program, reached through its Test menu and
// played to the end with real key events; the results log is compared byte for byte.
//
// Each answer is worth what the ticks due at its key's stamp leave, as the history the program
// keeps of it says; the log must show exactly those points. The answers come quickly, so on an
// idle machine every one is worth 5; a busy one changes the figures, not the verdict. The hand
// that ends first plays the 0.7 s end sound synchronously, and the other hand's last answer,
// sent at once, waits through it: still timed from its key's stamp.
#include "support/E2eProgram.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>

using namespace e2e;

namespace {

// A dated entry's first line, "mm-dd hh:mm:ss" and CR LF.
const QRegularExpression kStampLine(QStringLiteral("\\A(\\d\\d)-(\\d\\d) (\\d\\d):(\\d\\d):(\\d\\d)\\r\\n\\z"));
constexpr int kStampLineLength = 16;

QDateTime stampOf(const QRegularExpressionMatch& m)
{
    const QDate today = QDate::currentDate();
    return QDateTime(QDate(today.year(), m.captured(1).toInt(), m.captured(2).toInt()),
                     QTime(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt()));
}

} // namespace

class PatternRuns : public QObject, private Harness {
    Q_OBJECT

private slots:
    void initTestCase() { openDisplay(); }
    void cleanupTestCase() { restoreDisplay(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void hanonTwoSequencesLoggedAsEachKeyScored();
    void memoryTaskPlayedBackFromMemory();

private:
    // The whole log: lines before the entry, a time stamp of now, then the rest of the entry.
    void compareLog(const QByteArray& log, const QByteArray& beforeStamp, const QByteArray& afterStamp);
    // Keys after both hands have ended answer nothing and write nothing.
    void checkKeysAfterEndWriteNothing();
    // Del; back once the run has begun. The pacing starts then, so the first answers follow at
    // once rather than after the picture has settled, which takes long on a busy machine.
    bool start();
};

void PatternRuns::compareLog(const QByteArray& log, const QByteArray& beforeStamp, const QByteArray& afterStamp)
{
    const QString whole = readable(log);
    QVERIFY2(log.size() == beforeStamp.size() + kStampLineLength + afterStamp.size(), qPrintable(whole));
    QVERIFY2(log.startsWith(beforeStamp), qPrintable(whole));
    const QRegularExpressionMatch stamp =
        kStampLine.match(QString::fromLatin1(log.mid(beforeStamp.size(), kStampLineLength)));
    QVERIFY2(stamp.hasMatch(), qPrintable(whole));
    QVERIFY2(stampIsNow(stampOf(stamp)), qPrintable(whole));
    QVERIFY2(log.endsWith(afterStamp), qPrintable(whole));
}

bool PatternRuns::start()
{
    // The start sound plays before the first steps show, and the window handles nothing meanwhile:
    // its answer to a ping means the run has begun.
    tap("Delete");
    return settle();
}

void PatternRuns::checkKeysAfterEndWriteNothing()
{
    QVERIFY(settle());
    const QByteArray log = m_program->log();
    // More releases than a pass or a task takes, so a hand that still stepped would log one more.
    for (int finger : {1, 5, 3, 4, 1, 5, 3, 4, 1})
        for (const QStringList* keys : {&kLeftKeys, &kRightKeys})
            tap(keys->at(finger));
    QVERIFY(settle());
    QTest::qWait(300);
    QVERIFY(m_program->running());
    QCOMPARE(readable(m_program->log()), readable(log));
}

void PatternRuns::hanonTwoSequencesLoggedAsEachKeyScored()
{
    switchWindow("q");
    if (QTest::currentTestFailed())
        return;
    setCount(QStringLiteral("Choose number of sequences"), 2);
    QVERIFY2(start(), "Del did not start the run");

    // The first exercise, Hanon 1: eight steps a pass; two passes, then one more answer ends the hand.
    const int left[8] = {5, 4, 3, 2, 1, 2, 3, 4};
    const int right[8] = {1, 2, 3, 4, 5, 4, 3, 2};
    const int answers = 2 * 8 + 1;
    // A short pause after each pair: every answer is quick, yet the run outlasts a pacing
    // period, so a step that did not begin a new period would be charged ticks its key's time
    // does not account for.
    for (int i = 0; i < answers - 1; ++i) {
        tap(kLeftKeys[left[i % 8]]);
        tap(kRightKeys[right[i % 8]]);
        QVERIFY(settle());
        XKeys::sleepMs(100);
    }
    // Both passes of both hands are logged as they end, the left hand's first as its key came
    // first; neither hand has ended, so no entry.
    HistoryStore::RunRow run;
    std::vector<HistoryStore::AnswerRow> kept = latestRunAnswers(&run);
    QCOMPARE(int(kept.size()), 2 * (answers - 1));
    const auto passLine = [&](int hand, int pass) {
        return QStringLiteral("%1 hand sequence%2 %3 points\r\n")
            .arg(hand == 0 ? "left" : "right")
            .arg(pass)
            .arg(scoreAfter(kept, hand, 8 * pass))
            .toLatin1();
    };
    const QByteArray passes = passLine(0, 1) + passLine(1, 1) + passLine(0, 2) + passLine(1, 2);
    QCOMPARE(readable(m_program->log()), readable(passes));

    // Both last answers at once: the right one is handled after the left hand's end sound.
    tap(kLeftKeys[left[0]]);
    tap(kRightKeys[right[0]]);
    QVERIFY2(waitForLogSize(int(passes.size()) + 1, 10000), qPrintable(readable(m_program->log())));
    QVERIFY(settle()); // the right hand's end sound; the entry is one append with its line
    kept = latestRunAnswers(&run);
    QCOMPARE(int(kept.size()), 2 * answers);
    int total = 0;
    scoreByStamps(kept, run.levelMs, [](const HistoryStore::AnswerRow&, int) { return true; }, total);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(run.total, std::optional<int>(total));
    const QByteArray beforeStamp = passes + "+ last task points diference\r\n";
    const QByteArray afterStamp = "\r\n"                          // no user name given
                                  "Sequential 2 sequences\r\n"
                                  + QByteArray::number(total) + "  points\r\n" // 170 when every answer is worth 5
                                  "\r\n";
    compareLog(m_program->log(), beforeStamp, afterStamp);
    checkKeysAfterEndWriteNothing();
    QVERIFY(!m_keys->numLockOn()); // Num Lock, the right index finger, was pressed four times
}

void PatternRuns::memoryTaskPlayedBackFromMemory()
{
    switchWindow("m");
    if (QTest::currentTestFailed())
        return;
    setCount(QStringLiteral("Choose number of memory tasks"), 1);
    QVERIFY2(start(), "Del did not start the run");

    // Both hands start on the five-note table's first pattern, a trill.
    const int pattern[5] = {1, 2, 1, 2, 1};
    // Memorising: each release shows the next note, and none is judged. The left hand plays
    // along, which would earn points if it were judged; the right presses a finger the pattern
    // lacks, as any key of the hand steps on.
    for (int i = 0; i < 5; ++i) {
        tap(kLeftKeys[pattern[i]]);
        tap(kRightKeys[5]);
    }
    // Playing back from memory, each note judged against the hidden one. The pauses make the
    // playback outlast a pacing period, so a note that did not begin a new one would be charged
    // ticks its key's time does not account for.
    for (int i = 0; i < 4; ++i) {
        QVERIFY(settle());
        if (i > 0)
            XKeys::sleepMs(350);
        tap(kLeftKeys[pattern[i]]);
        tap(kRightKeys[pattern[i]]);
    }
    QVERIFY(settle());
    QVERIFY2(m_program->log().isEmpty(), qPrintable(readable(m_program->log())));

    // Both last notes at once: the right one is handled after the left hand's end sound.
    tap(kLeftKeys[pattern[4]]);
    tap(kRightKeys[pattern[4]]);
    // Each hand's task line as it ends, then the entry in one append.
    QElapsedTimer waited;
    waited.start();
    while (!m_program->log().contains("Memory test 1 memory tasks\r\n") && waited.elapsed() < 10000)
        QTest::qWait(50);
    QVERIFY(settle());
    HistoryStore::RunRow run;
    const std::vector<HistoryStore::AnswerRow> kept = latestRunAnswers(&run);
    QCOMPARE(int(kept.size()), 2 * 10);
    int total = 0;
    scoreByStamps(kept, run.levelMs, [](const HistoryStore::AnswerRow&, int) { return true; }, total);
    if (QTest::currentTestFailed())
        return;
    for (const HistoryStore::AnswerRow& a : kept)
        QCOMPARE(a.memorize, a.seq < 10); // both hands memorise first, then play back
    // 25 a hand when every note is worth 5.
    const QByteArray beforeStamp = "left hand memory test1 " + QByteArray::number(scoreAfter(kept, 0, 10)) + " points\r\n"
                                   "right hand memory test1 " + QByteArray::number(scoreAfter(kept, 1, 10)) + " points\r\n";
    const QByteArray afterStamp = "\r\n" // no user name given
                                  "Memory test 1 memory tasks\r\n"
                                  + QByteArray::number(total) + "  points\r\n"
                                  "\r\n";
    compareLog(m_program->log(), beforeStamp, afterStamp);
    checkKeysAfterEndWriteNothing();
}

QTEST_GUILESS_MAIN(PatternRuns)
#include "e2e_patternruns.moc"
