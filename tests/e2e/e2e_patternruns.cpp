// The sequential and memory windows of the real program, reached through its Test menu and
// played to the end with real key events; the results log is compared byte for byte.
//
// Every answer here comes well within its hand's first pacing second, so each is worth 5. The
// one tight spot: the hand that ends first plays the 0.7 s end sound synchronously, and the
// other hand's last answer waits through it; it is sent at once so that it still lands inside
// that hand's second.
#include "support/E2eProgram.h"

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

    void hanonTwoSequencesEveryAnswerOnTime();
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

void PatternRuns::hanonTwoSequencesEveryAnswerOnTime()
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
    // period, so points are only whole if each step begins a new period.
    for (int i = 0; i < answers - 1; ++i) {
        tap(kLeftKeys[left[i % 8]]);
        tap(kRightKeys[right[i % 8]]);
        QVERIFY(settle());
        XKeys::sleepMs(100);
    }
    // Both passes of both hands are logged as they end, the left hand's first as its key came
    // first; neither hand has ended, so no entry.
    const QByteArray passes = "left hand sequence1 40 points\r\n"
                              "right hand sequence1 40 points\r\n"
                              "left hand sequence2 80 points\r\n"
                              "right hand sequence2 80 points\r\n";
    QCOMPARE(readable(m_program->log()), readable(passes));

    // Both last answers at once: the right one is handled after the left hand's end sound.
    tap(kLeftKeys[left[0]]);
    tap(kRightKeys[right[0]]);
    const QByteArray beforeStamp = passes + "+ last task points diference\r\n";
    const QByteArray afterStamp = "\r\n"                          // no user name given
                                  "Sequential 2 sequences\r\n"
                                  "170  points\r\n"               // 2 hands x 17 answers x 5
                                  "\r\n";
    QVERIFY2(waitForLogSize(int(beforeStamp.size() + kStampLineLength + afterStamp.size()), 10000),
             qPrintable(readable(m_program->log())));
    QVERIFY(settle()); // the right hand's end sound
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
    // playback outlast a pacing period, so points are only whole if each note begins a new one.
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
    const QByteArray beforeStamp = "left hand memory test1 25 points\r\n"
                                   "right hand memory test1 25 points\r\n";
    const QByteArray afterStamp = "\r\n" // no user name given
                                  "Memory test 1 memory tasks\r\n"
                                  "50  points\r\n"
                                  "\r\n";
    QVERIFY2(waitForLogSize(int(beforeStamp.size() + kStampLineLength + afterStamp.size()), 10000),
             qPrintable(readable(m_program->log())));
    QVERIFY(settle());
    compareLog(m_program->log(), beforeStamp, afterStamp);
    checkKeysAfterEndWriteNothing();
}

QTEST_GUILESS_MAIN(PatternRuns)
#include "e2e_patternruns.moc"
