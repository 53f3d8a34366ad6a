// The real program, copied with its data into a fresh directory, under an X server with a window
// manager, answered with real key events (XTest) and driven through its menus and dialogs with the
// keyboard and the mouse as a user would. The results log it writes is the verdict.
#include "support/E2eProgram.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QtTest>

using namespace e2e;

class RandomRun : public QObject, private Harness {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void tenKeysFinishBothHandsWithOneEntry();
    void heldKeyAnswersOnce();
    void pairedFingersScoreExactly_data();
    void pairedFingersScoreExactly();

private:
    void setTaskCount(int count);
    void setSlowestLevel();
    void setCombination(bool left, int firstFinger);
};

void RandomRun::initTestCase()
{
    openDisplay();
}

void RandomRun::cleanupTestCase()
{
    restoreDisplay();
}

void RandomRun::init()
{
    startProgram();
}

void RandomRun::cleanup()
{
    stopProgram();
}

void RandomRun::setTaskCount(int count)
{
    setCount(QStringLiteral("Choose number of tasks"), count);
}

void RandomRun::setSlowestLevel()
{
    // Tasks answered within the first pacing period earn all 5 points; the slowest level's 3 s
    // leave room for a busy machine.
    const QString caption = QStringLiteral("Select level for the test");
    // "Level" and "Left hand combinations" share the access key L, so it only selects.
    menu("o", {"l", "Return"});
    const QString dialog = waitForDialog(caption);
    QVERIFY2(!dialog.isEmpty(), "Options > Level opened no dialog");
    click(dialog, 240 / 15 + 8, 120 / 15 + 16); // "Absolute beginner"
    click(dialog, (2160 + 1215 / 2) / 15, (120 + 375 / 2) / 15); // OK
    QVERIFY2(waitForDialogGone(caption), "the level dialog did not close");
    QVERIFY(m_program->focus());
}

void RandomRun::setCombination(bool left, int firstFinger)
{
    // The two-finger runs lie in the dialog's left column, one below the other.
    static const QHash<int, int> topOfRun{{1, 240}, {2, 960}, {3, 1680}, {4, 2400}};
    const QString caption = left ? QStringLiteral("Left hand finger combinations")
                                 : QStringLiteral("Right hand finger combinations");
    // Left hand combinations is the second item with the access key L.
    menu("o", left ? QStringList{"l", "l", "Return"} : QStringList{"r"});
    const QString dialog = waitForDialog(caption);
    QVERIFY2(!dialog.isEmpty(), qPrintable(caption + " did not open"));
    click(dialog, 600 / 15 + 8, topOfRun.value(firstFinger) / 15 + 16);
    click(dialog, (3360 + 1215 / 2) / 15, (2640 + 375 / 2) / 15); // OK
    QVERIFY2(waitForDialogGone(caption), qPrintable(caption + " did not close"));
    QVERIFY(m_program->focus());
}

namespace {

// One entry: time stamp, user name (none set), the run, its points, an empty line; CR LF each.
const QRegularExpression kEntry(QStringLiteral("\\A(\\d\\d)-(\\d\\d) (\\d\\d):(\\d\\d):(\\d\\d)\\r\\n"
                                               "\\r\\n"
                                               "Random (\\d+) tasks\\r\\n"
                                               "(\\d+)  points\\r\\n"
                                               "\\r\\n"));

struct Entry {
    QDateTime stamp;
    int tasks = -1;
    int points = -1;
    qsizetype length = 0;
};

Entry parseEntry(const QByteArray& log, qsizetype offset = 0)
{
    Entry e;
    const QRegularExpressionMatch m = kEntry.match(QString::fromLatin1(log.mid(offset)));
    if (!m.hasMatch())
        return e;
    const QDate today = QDate::currentDate();
    e.stamp = QDateTime(QDate(today.year(), m.captured(1).toInt(), m.captured(2).toInt()),
                        QTime(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt()));
    e.tasks = m.captured(6).toInt();
    e.points = m.captured(7).toInt();
    e.length = m.capturedLength(0);
    return e;
}

} // namespace

void RandomRun::tenKeysFinishBothHandsWithOneEntry()
{
    setTaskCount(10);
    QVERIFY(!m_keys->numLockOn());
    QVERIFY2(startRun(), "no tasks appeared after Del");

    // Each hand answers with each of its five keys twice. Num Lock is pressed twice, so it is off
    // again at the end.
    const QStringList left{"z", "x", "c", "v", "space", "z", "x", "c", "v", "space"};
    const QStringList right{"KP_Subtract", "KP_Multiply", "KP_Divide", "Num_Lock", "Next",
                            "KP_Subtract", "KP_Multiply", "KP_Divide", "Num_Lock", "Next"};
    for (int i = 0; i < 9; ++i) {
        tap(left[i]);
        tap(right[i]);
    }
    // A picture of the run in progress, for people to look at.
    QVERIFY(settle());
    runTool(QStringLiteral("import"), {"-window", "root", QDir::temp().filePath("velmora-random.png")});
    QVERIFY(!m_keys->numLockOn());
    tap(right[9]);

    // The right hand has had its ten tasks, the left nine: no entry yet.
    QVERIFY(settle());
    QTest::qWait(300);
    QVERIFY(m_program->running());
    QVERIFY2(m_program->log().isEmpty(), "an entry was written before the left hand's last task");

    tap(left[9]);
    QVERIFY2(waitForLogSize(1, 10000), "no entry after both hands' last tasks");
    QTest::qWait(300); // the whole entry is one append
    const QByteArray log = m_program->log();

    // Keys after the end answer nothing and write nothing.
    for (const char* k : {"z", "space", "KP_Subtract", "Next"})
        tap(QString::fromLatin1(k));
    QVERIFY(settle());
    QTest::qWait(300);
    QCOMPARE(m_program->log(), log);

    const Entry e = parseEntry(log);
    QVERIFY2(e.length > 0, log.toPercentEncoding(" -:").constData());
    QCOMPARE(e.length, log.size()); // exactly one entry
    QVERIFY2(stampIsNow(e.stamp), qPrintable(e.stamp.toString()));
    QCOMPARE(e.tasks, 10);
    // At most 5 for each of the nine tasks before each hand's last.
    QVERIFY2(e.points >= 0 && e.points <= 2 * 9 * 5, qPrintable(QString::number(e.points)));
}

void RandomRun::heldKeyAnswersOnce()
{
    // X repeats a held key; a player holding a finger down has still answered once.
    setTaskCount(3);
    QVERIFY2(startRun(), "no tasks appeared after Del");
    for (int i = 0; i < 3; ++i)
        tap("Next");
    QVERIFY(m_keys->hold("z", 1500));
    tap("x");
    QVERIFY(settle());
    QTest::qWait(300);
    QVERIFY2(m_program->log().isEmpty(), "the held key answered more than one task");
    tap("c");
    QVERIFY2(waitForLogSize(1, 10000), "the left hand did not end with its third answer");
    QTest::qWait(300);
    const Entry e = parseEntry(m_program->log());
    QCOMPARE(e.length, m_program->log().size());
    QCOMPARE(e.tasks, 3);
}

void RandomRun::pairedFingersScoreExactly_data()
{
    QTest::addColumn<int>("leftFirst");
    QTest::addColumn<int>("rightFirst");
    QTest::addRow("left 4,5 / right 1,2") << 4 << 1;
    QTest::addRow("left 1,2 / right 4,5") << 1 << 4;
    QTest::addRow("left 3,4 / right 2,3") << 3 << 2;
}

void RandomRun::pairedFingersScoreExactly()
{
    // With two fingers a hand's tasks alternate, so once the first is known every answer is.
    // The first is found with two answers by the lower finger's key: exactly one of them scores,
    // and a scoring answer repaints the score labels too, so more of the hand's side changes.
    QFETCH(int, leftFirst);
    QFETCH(int, rightFirst);
    const int tasks = 8;
    setTaskCount(tasks);
    setSlowestLevel();
    setCombination(true, leftFirst);
    setCombination(false, rightFirst);

    const QRect all = windowArea();
    // The left hand's labels and the total lie left of the "right hand :" caption; the right
    // hand's labels right of it.
    const int split = all.width() * 58 / 100;
    const QRect sides[2] = {QRect(0, 0, split, all.height()), QRect(split, 0, all.width() - split, all.height())};
    const QStringList* keys[2] = {&kLeftKeys, &kRightKeys};
    const int first[2] = {leftFirst, rightFirst};

    QVERIFY2(startRun(), "no tasks appeared after Del");
    int changed[2][2] = {};
    for (int probe = 0; probe < 2; ++probe) {
        for (int hand = 0; hand < 2; ++hand) {
            const Shot before = grabWindow(sides[hand]);
            tap(keys[hand]->at(first[hand]));
            const Shot after = waitForNewPicture(sides[hand], before);
            QVERIFY2(after.valid(), "an answer did not change the hand's finger");
            changed[hand][probe] = differingPixels(before, after);
        }
    }
    int expected = 0;
    for (int hand = 0; hand < 2; ++hand) {
        QVERIFY2(changed[hand][0] != changed[hand][1], "neither or both probe answers scored");
        // Task k (from 1) shows the lower finger when k is odd and the first probe scored.
        const bool firstWasLower = changed[hand][0] > changed[hand][1];
        for (int k = 3; k <= tasks; ++k) {
            const bool lower = (k % 2 == 1) == firstWasLower;
            tap(keys[hand]->at(lower ? first[hand] : first[hand] + 1));
        }
        // The probe that scored, and tasks 3 to tasks-1; the last task's answer earns nothing.
        expected += 5 + 5 * (tasks - 3);
    }
    QVERIFY2(waitForLogSize(1, 10000), "no entry after both hands' last tasks");
    QTest::qWait(300);
    const QByteArray log = m_program->log();
    const Entry e = parseEntry(log);
    QVERIFY2(e.length == log.size(), log.toPercentEncoding(" -:").constData());
    QCOMPARE(e.tasks, tasks);
    QCOMPARE(e.points, expected);
}

QTEST_GUILESS_MAIN(RandomRun)
#include "e2e_randomrun.moc"
