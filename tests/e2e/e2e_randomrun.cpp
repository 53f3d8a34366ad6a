// The real program, copied with its data into a fresh directory, under an X server with a window
// manager, answered with real key events (XTest) and driven through its menus and dialogs with the
// keyboard and the mouse as a user would. The results log it writes is the verdict.
#include "data/HistoryStore.h"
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
    void practiceItemsOnKeepTheEntryAndMoveTheLevel();

private:
    void setTaskCount(int count);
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
    QFETCH(int, leftFirst);
    QFETCH(int, rightFirst);
    const int tasks = 8;
    setTaskCount(tasks);
    setSlowestLevel();
    setCombination(true, leftFirst);
    setCombination(false, rightFirst);

    playAlternatingRun(tasks, {leftFirst, rightFirst},
                       [this](int hand, int finger) { tap((hand == 0 ? kLeftKeys : kRightKeys).at(finger)); });
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(waitForLogSize(1, 10000), "no entry after both hands' last tasks");
    QVERIFY(settle()); // the second hand's end sound; the entry is one append
    const QByteArray log = m_program->log();
    const Entry e = parseEntry(log);
    QVERIFY2(e.length == log.size(), log.toPercentEncoding(" -:").constData());
    QCOMPARE(e.tasks, tasks);

    // Each answer's points are those of its key's own stamp, as the program kept it; every
    // answer after each hand's first is the right one, and the last earns nothing.
    HistoryStore::RunRow run;
    const std::vector<HistoryStore::AnswerRow> answers = latestRunAnswers(&run);
    QCOMPARE(int(answers.size()), 2 * tasks);
    QCOMPARE(run.levelMs, 3000);
    int seen[2] = {0, 0};
    for (const HistoryStore::AnswerRow& a : answers) {
        if (seen[a.hand == 0 ? 0 : 1]++ > 0)
            QCOMPARE(a.released, a.asked);
    }
    int total = 0;
    scoreByStamps(answers, run.levelMs, [tasks](const HistoryStore::AnswerRow&, int index) { return index < tasks - 1; },
                  total);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(e.points, total);
    QCOMPARE(run.total, std::optional<int>(total));
}

void RandomRun::practiceItemsOnKeepTheEntryAndMoveTheLevel()
{
    // Both practice items remembered as on; a run of keys mostly wrong (each hand's keys in turn,
    // whatever is asked) is under 80% right, so the next run is one level slower. Both entries are
    // the test's own, byte for byte in shape.
    stopProgram();
    m_keys->setNumLock(false);
    m_program = std::make_unique<Program>();
    QVERIFY(QDir().mkpath(m_program->configPath() + QStringLiteral("/velmora")));
    QFile ini(m_program->configPath() + QStringLiteral("/velmora/practice.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[practice]\nfollowWeakFingers=true\nadjustLevel=true\n");
    ini.close();
    QString error;
    QVERIFY2(m_program->start(error), qPrintable(error));

    setTaskCount(10);
    const QStringList left{"z", "x", "c", "v", "space"};
    const QStringList right{"KP_Subtract", "KP_Multiply", "KP_Divide", "Num_Lock", "Next"};
    qsizetype size = 0;
    for (int run = 0; run < 2; ++run) {
        QVERIFY2(startRun(), "no tasks appeared after Del");
        for (int i = 0; i < 10; ++i) {
            tap(left[i % 5]);
            tap(right[(i + 2) % 5]);
        }
        QVERIFY2(waitForLogSize(int(size) + 1, 10000), "no entry after both hands' last tasks");
        QTest::qWait(300);
        const QByteArray log = m_program->log();
        const Entry e = parseEntry(log, size);
        QVERIFY2(e.length > 0, log.toPercentEncoding(" -:").constData());
        QCOMPARE(size + e.length, log.size());
        QCOMPARE(e.tasks, 10);
        size = log.size();
    }
    QVERIFY(!m_keys->numLockOn());

    HistoryStore history(m_program->historyPath(), HistoryStore::Access::ReadOnly);
    QVERIFY(history.open().ok);
    const std::vector<HistoryStore::RunRow> runs = history.runs({});
    QCOMPARE(runs.size(), std::size_t(2));
    QCOMPARE(runs[0].levelMs, 1000);
    std::vector<HistoryStore::AnswerRow> answers = history.answers({});
    int correct = 0;
    for (const HistoryStore::AnswerRow& a : answers)
        correct += runs[0].id == a.runId && a.asked == a.released ? 1 : 0;
    if (correct < 16) // under 80% of 20
        QCOMPARE(runs[1].levelMs, 2000);
    else
        QCOMPARE(runs[1].levelMs, correct >= 19 ? 700 : 1000);
}

QTEST_GUILESS_MAIN(RandomRun)
#include "e2e_randomrun.moc"
