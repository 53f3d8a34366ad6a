// The real program keeps what was played: real key events at a known pace, the history file it
// writes, the statistics window over that file, and a kill in the middle of a run.
#include "data/HistoryStore.h"
#include "platform/Clock.h"
#include "windows/statistics/StatisticsWindow.h"
#include "support/E2eProgram.h"

#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

#include <map>

using namespace e2e;

class HistoryRun : public QObject, private Harness {
    Q_OBJECT

private slots:
    void initTestCase() { openDisplay(); }
    void cleanupTestCase() { restoreDisplay(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void playedPaceAndFingersAreWhatTheWindowShows();
    void killedMidRunLosesNoAnswerAlreadyPainted();
    void paintedAnswersOfTwoProgramsSurviveReadersAndAKill();
    void damagedMidRunIsSetAsideAndEachAnswerKeptOnce_data();
    void damagedMidRunIsSetAsideAndEachAnswerKeptOnce();
};

namespace {

constexpr int kPaceMs = 400;

std::vector<HistoryStore::AnswerRow> answersIn(const QString& path, std::vector<HistoryStore::RunRow>* runs = nullptr)
{
    HistoryStore store(path);
    if (!store.open().ok)
        return {};
    if (runs)
        *runs = store.runs({});
    return store.answers({});
}

} // namespace

void HistoryRun::playedPaceAndFingersAreWhatTheWindowShows()
{
    // Hanon 1, one pass: the left hand plays 5 4 3 2 1 2 3 4 and the first step again, the right
    // 1 2 3 4 5 4 3 2 1. The left hand plays it all; the right moves 3 each time 4 is asked.
    switchWindow("q");
    setCount(QStringLiteral("Choose number of sequences"), 1);
    QVERIFY2(startRun(), "no steps appeared after Del");
    const QList<int> leftPlayed{5, 4, 3, 2, 1, 2, 3, 4, 5};
    const QList<int> rightAsked{1, 2, 3, 4, 5, 4, 3, 2, 1};
    QList<int> rightPlayed;
    for (int f : rightAsked)
        rightPlayed << (f == 4 ? 3 : f);

    // Each hand answers every kPaceMs, the right half a period after the left. For each key the
    // test notes when it began to send it, when the X server had it (and so had stamped it), and
    // when the program had handled it: the program times an answer from its task's appearance,
    // the handling of the hand's previous key, to its own key's stamp. However late a busy machine
    // delivers or handles them, the time it keeps lies between what these moments allow.
    struct Sent {
        qint64 begun = 0, stamped = 0, handled = 0;
    };
    QElapsedTimer clock;
    clock.start();
    QList<Sent> leftSent, rightSent;
    const auto send = [&](const QString& key, QList<Sent>& sent, bool waitHandled) {
        Sent s;
        s.begun = clock.elapsed();
        tap(key);
        s.stamped = clock.elapsed();
        if (waitHandled)
            QVERIFY(settle());
        s.handled = clock.elapsed();
        sent << s;
    };
    for (int i = 0; i < leftPlayed.size(); ++i) {
        while (clock.elapsed() < qint64(i) * kPaceMs + kPaceMs)
            XKeys::sleepMs(1);
        // The left hand's last key ends it and its end sound holds the program: the right hand's
        // last comes meanwhile, and is still timed from its stamp.
        const bool last = i == leftPlayed.size() - 1;
        send(kLeftKeys[leftPlayed[i]], leftSent, !last);
        while (clock.elapsed() < qint64(i) * kPaceMs + kPaceMs + kPaceMs / 2)
            XKeys::sleepMs(1);
        send(kRightKeys[rightPlayed[i]], rightSent, !last);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(settle());
    QVERIFY(waitForLogSize(40, 10000)); // the run's entry: it has ended

    std::vector<HistoryStore::RunRow> runs;
    const std::vector<HistoryStore::AnswerRow> rows = answersIn(m_program->historyPath(), &runs);
    QCOMPARE(runs.size(), std::size_t(1));
    QCOMPARE(runs[0].exercise, QStringLiteral("sequential"));
    QCOMPARE(runs[0].hanon, std::optional<int>(1));
    QCOMPARE(rows.size(), std::size_t(18));
    // Each right finger scores by the ticks due at its key's stamp, the steady level's 1 s each.
    int points = 0;
    scoreByStamps(rows, runs[0].levelMs, [](const HistoryStore::AnswerRow&, int) { return true; }, points);
    QCOMPARE(runs[0].total, std::optional<int>(points));
    // A few ms for the program's estimate of the X server's clock and whole milliseconds.
    constexpr qint64 kSlackMs = 10;
    int leftIndex = 0, rightIndex = 0;
    for (const HistoryStore::AnswerRow& a : rows) {
        const bool left = a.hand == 0;
        const int i = left ? leftIndex++ : rightIndex++;
        QCOMPARE(a.asked, std::optional<int>(left ? leftPlayed[i] : rightAsked[i]));
        QCOMPARE(a.released, std::optional<int>(left ? leftPlayed[i] : rightPlayed[i]));
        // The first answers are timed from the start, which its sound holds up.
        if (i == 0)
            continue;
        const Sent& before = (left ? leftSent : rightSent)[i - 1];
        const Sent& now = (left ? leftSent : rightSent)[i];
        const qint64 least = now.begun - before.handled - kSlackMs;
        const qint64 most = now.stamped - before.begun + kSlackMs;
        QVERIFY2(a.ms >= least && a.ms <= most,
                 qPrintable(QStringLiteral("%1 answer %2: %3 ms kept, between %4 and %5 possible")
                                .arg(left ? "left" : "right").arg(i).arg(a.ms).arg(least).arg(most)));
    }

    // The window shows it: per finger, the answers, accuracy and the median of what was kept.
    SystemClock wall;
    StatisticsWindow window({m_program->historyPath(), m_program->logPath(), wall, [] { return QString(); }, nullptr, {}});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(window.isCurrent(), 10000); // read on the window's worker thread
    auto* fingers = window.findChild<QTableWidget*>(QStringLiteral("tblFingers"));
    QCOMPARE(fingers->item(5 + 3, 0)->text(), QStringLiteral("2"));  // right 4 asked twice
    QCOMPARE(fingers->item(5 + 3, 1)->text(), QStringLiteral("0"));  // and never played
    QCOMPARE(fingers->item(5 + 2, 0)->text(), QStringLiteral("2"));  // right 3: asked twice, both right
    QCOMPARE(fingers->item(5 + 2, 1)->text(), QStringLiteral("100"));
    QCOMPARE(fingers->item(1, 0)->text(), QStringLiteral("2"));      // left 2
    const int left2Median = int(std::lround(double(rows[6].ms + rows[10].ms) / 2));
    QCOMPARE(fingers->item(1, 2)->text(), QString::number(left2Median));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblConfusion"))->text(),
             QStringLiteral("Right hand: when 4 was asked, 3 moved 2 times"));

    // The program's own window, opened from the User menu, for people to look at.
    window.close(); // titled alike: only the program's may be found
    const QString statistics = openByMenu("u", {"s"}, QStringLiteral("Statistics"));
    QVERIFY2(!statistics.isEmpty(), "User > Statistics opened no window");
    XKeys::sleepMs(1000);
    runTool(QStringLiteral("import"), {"-window", "root", QDir::temp().filePath("velmora-statistics.png")});
}

void HistoryRun::killedMidRunLosesNoAnswerAlreadyPainted()
{
    setCount(QStringLiteral("Choose number of tasks"), 30);
    QVERIFY2(startRun(), "no tasks appeared after Del");
    const QRect area = windowArea();
    Shot before = grabWindow(area);
    // Each key, then its new finger on screen; after the tenth, the program is killed at once.
    const QStringList keys{"z", "x", "c", "v", "space"};
    for (int i = 0; i < 10; ++i) {
        tap(keys[i % 5]);
        QVERIFY(settle()); // handled; a tick's repaint alone must not pass for its picture
        before = waitForNewPicture(area, before, 30000);
        QVERIFY2(before.valid(), qPrintable(QStringLiteral("key %1 painted nothing new").arg(i + 1)));
    }
    m_program->killHard();
    std::vector<HistoryStore::RunRow> runs;
    const std::vector<HistoryStore::AnswerRow> rows = answersIn(m_program->historyPath(), &runs);
    QCOMPARE(rows.size(), std::size_t(10));
    QCOMPARE(runs.size(), std::size_t(1));
    QVERIFY(!runs[0].endedAt); // cut off: not a whole run
    for (int i = 0; i < 10; ++i)
        QCOMPARE(rows[std::size_t(i)].released, std::optional<int>(5 - i % 5));
    QVERIFY(m_program->log().isEmpty()); // no entry for a run that never ended
}

void HistoryRun::paintedAnswersOfTwoProgramsSurviveReadersAndAKill()
{
    // The history is read by others while the program writes: its own statistics window (open and
    // closed), the sqlite3 tool over and over, and a second Velmora writing to the same file and
    // quitting. Then the program is killed. Every answer it painted must be in the file.
    setCount(QStringLiteral("Choose number of tasks"), 40);
    QVERIFY2(startRun(), "no tasks appeared after Del");
    const QString path = m_program->historyPath();
    const QStringList keys{"z", "x", "c", "v", "space"};
    int painted = 0;
    const auto play = [&](int count) {
        const QRect area = windowArea();
        Shot before = grabWindow(area);
        for (int i = 0; i < count; ++i) {
            tap(keys[painted % 5]);
            QVERIFY(settle());
            before = waitForNewPicture(area, before, 30000);
            QVERIFY2(before.valid(), qPrintable(QStringLiteral("key %1 painted nothing new").arg(painted + 1)));
            ++painted;
        }
    };
    const auto closeStatistics = [&](const QString& id) {
        QVERIFY(xdotool({"windowactivate", "--sync", id}, 5000).ok);
        tap(QStringLiteral("Escape"));
        QVERIFY2(waitForDialogGone(QStringLiteral("Statistics")), "Escape did not close the statistics window");
        QVERIFY(m_program->focus());
    };

    play(4);
    if (QTest::currentTestFailed())
        return;
    QProcess reader;
    reader.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                        QStringLiteral("while :; do sqlite3 \"$0\" 'SELECT count(*) FROM answers' >/dev/null 2>&1; "
                                                       "sleep 0.02; done"),
                                        path});
    QVERIFY(reader.waitForStarted());
    const auto stopReader = qScopeGuard([&] {
        reader.kill();
        reader.waitForFinished();
    });

    QString statistics = openByMenu(QStringLiteral("u"), {QStringLiteral("s")}, QStringLiteral("Statistics"));
    QVERIFY2(!statistics.isEmpty(), "User > Statistics showed no window");
    QVERIFY(m_program->focus()); // the statistics stay open behind
    play(4);
    closeStatistics(statistics);
    if (QTest::currentTestFailed())
        return;

    // A second Velmora of the same user plays five answers and quits.
    {
        auto second = std::make_unique<Program>();
        second->useDataHome(m_program->dataHome());
        QString error;
        QVERIFY2(second->start(error), qPrintable(error));
        std::swap(m_program, second);
        const auto back = qScopeGuard([&] { std::swap(m_program, second); });
        QVERIFY2(startRun(), "no tasks appeared after Del in the second program");
        const int first = painted;
        play(5);
        painted = first;
        if (QTest::currentTestFailed())
            return;
        chord({QStringLiteral("Alt_L"), QStringLiteral("F4")}); // the window manager closes it
        QVERIFY2(m_program->waitForExit(10000), "the second program did not quit");
    }
    QVERIFY(m_program->focus());
    play(4);
    if (QTest::currentTestFailed())
        return;
    statistics = openByMenu(QStringLiteral("u"), {QStringLiteral("s")}, QStringLiteral("Statistics"));
    QVERIFY2(!statistics.isEmpty(), "User > Statistics showed no window the second time");
    QVERIFY(m_program->focus());
    play(2);
    if (QTest::currentTestFailed())
        return;
    m_program->killHard();

    std::vector<HistoryStore::RunRow> runs;
    const std::vector<HistoryStore::AnswerRow> rows = answersIn(path, &runs);
    QCOMPARE(runs.size(), std::size_t(2));
    std::map<qint64, int> perRun;
    for (const HistoryStore::AnswerRow& row : rows)
        ++perRun[row.runId];
    QCOMPARE(perRun[runs[0].id], painted); // the killed program's run
    QCOMPARE(perRun[runs[1].id], 5);       // the second program's
}

void HistoryRun::damagedMidRunIsSetAsideAndEachAnswerKeptOnce_data()
{
    QTest::addColumn<QString>("damage"); // sh -c, the history's path as $0
    QTest::addColumn<bool>("reader");    // sqlite3 opens the file after the damage
    QTest::addColumn<QString>("reason");
    QTest::newRow("emptied, sqlite3 reading it then") << "truncate -s 0 \"$0\"" << true << "emptied to 0 bytes";
    QTest::newRow("emptied") << "truncate -s 0 \"$0\"" << false << "emptied to 0 bytes";
    QTest::newRow("random bytes over the log") << "head -c \"$(stat -c %s \"$0-wal\")\" /dev/urandom > \"$0-wal\"" << false
                                               << "write-ahead log was overwritten";
}

void HistoryRun::damagedMidRunIsSetAsideAndEachAnswerKeptOnce()
{
    // The history damaged by another program in the middle of a run: the program says so once,
    // sets the file aside, and the history it goes on with holds the run's answers, each once,
    // after the program has quit and the file is opened again.
    QFETCH(QString, damage);
    QFETCH(bool, reader);
    QFETCH(QString, reason);
    setCount(QStringLiteral("Choose number of tasks"), 15);
    QVERIFY2(startRun(), "no tasks appeared after Del");
    const QString path = m_program->historyPath();
    int painted = 0;
    const auto play = [&](int count) {
        const QRect area = windowArea();
        Shot before = grabWindow(area);
        for (int i = 0; i < count; ++i, ++painted) {
            // The hands in turn, each through its five fingers.
            const int finger = 1 + painted / 2 % 5;
            tap(painted % 2 ? kRightKeys[finger] : kLeftKeys[finger]);
            QVERIFY(settle());
            before = waitForNewPicture(area, before, 5000);
            QVERIFY2(before.valid(), qPrintable(QStringLiteral("key %1 painted nothing new").arg(painted + 1)));
        }
    };
    play(10);
    if (QTest::currentTestFailed())
        return;
    const auto outside = [&path](const QString& command) {
        return runTool(QStringLiteral("sh"), {QStringLiteral("-c"), command, path});
    };
    QVERIFY(outside(damage).ok);
    if (reader) // an emptied file makes SQLite delete the log beside it
        outside(QStringLiteral("sqlite3 \"$0\" 'SELECT count(*) FROM answers'"));
    play(20);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(waitForLogSize(30, 10000)); // the run's entry: it has ended

    // The one message box beside the exercise window, its text copied as a user would (Ctrl+C).
    QString box;
    for (const QByteArray& id : xdotool({"search", "--onlyvisible", "--all", "--pid", QString::number(m_program->pid()), "--name", "^Velmora$"})
                                    .output.trimmed()
                                    .split('\n')) {
        if (!id.isEmpty() && QString::fromLatin1(id) != m_program->windowId())
            box = QString::fromLatin1(id);
    }
    QVERIFY2(!box.isEmpty(), "no message was shown");
    // Its text selected with the mouse, as a user would to copy it (the exercise keeps the keys).
    const QByteArray geometry = xdotool({"getwindowgeometry", "--shell", box}).output;
    const int width = QRegularExpression(QStringLiteral("WIDTH=(\\d+)")).match(QString::fromLatin1(geometry)).captured(1).toInt();
    const int height = QRegularExpression(QStringLiteral("HEIGHT=(\\d+)")).match(QString::fromLatin1(geometry)).captured(1).toInt();
    QVERIFY(xdotool({"mousemove", "--sync", "--window", box, "64", "12"}).ok);
    QVERIFY(xdotool({"mousedown", "1"}).ok);
    QVERIFY(xdotool({"mousemove", "--sync", "--window", box, QString::number(width - 4), QString::number(height - 4)}).ok);
    QVERIFY(xdotool({"mouseup", "1"}).ok);
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::clipboard()->text(QClipboard::Selection).contains(QLatin1String("history")), 5000);
    const QString message = QGuiApplication::clipboard()->text(QClipboard::Selection);
    QCOMPARE(message.count(QStringLiteral("The history of answers")), 1); // said once
    QVERIFY2(message.contains(QStringLiteral("\"%1\"\nwas damaged (").arg(path)), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("This run's answers are kept in the new history.")), qPrintable(message));
    QStringList aside = QDir(QFileInfo(path).path()).entryList({QStringLiteral("history.sqlite.damaged-*")}, QDir::Files);
    aside.removeIf([](const QString& name) { return name.endsWith(QLatin1String("-wal")); });
    QCOMPARE(aside.size(), 1);
    QVERIFY2(message.contains(QStringLiteral("set aside as\n\"%1\"").arg(QDir(QFileInfo(path).path()).filePath(aside[0]))), qPrintable(message));

    QVERIFY(m_program->focus());
    chord({QStringLiteral("Alt_L"), QStringLiteral("F4")});
    QVERIFY2(m_program->waitForExit(10000), "the program did not quit");
    std::vector<HistoryStore::RunRow> runs;
    const std::vector<HistoryStore::AnswerRow> rows = answersIn(path, &runs);
    QCOMPARE(runs.size(), std::size_t(1));
    QVERIFY(runs[0].endedAt);
    QCOMPARE(rows.size(), std::size_t(30));
    for (std::size_t i = 0; i < rows.size(); ++i)
        QCOMPARE(rows[i].seq, int(i));

    // The statistics count each answer once.
    SystemClock wall;
    StatisticsWindow window({path, m_program->logPath(), wall, [] { return QString(); }, nullptr, {}});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(window.isCurrent(), 10000);
    auto* fingers = window.findChild<QTableWidget*>(QStringLiteral("tblFingers"));
    int counted = 0;
    for (int row = 0; row < 10; ++row)
        counted += fingers->item(row, 0)->text().toInt();
    QCOMPARE(counted, 30);
}

QTEST_MAIN(HistoryRun)
#include "e2e_history.moc"
