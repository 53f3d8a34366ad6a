// The evenness exercise played on "a piano" at exact frames: a JACK server of the test's own
// (dummy driver) and a sender that writes every note at its scheduled frame, with the left ring
// finger 7 ms late and 9 velocity units soft. The program's history must hold the onsets as
// scheduled, and its figures must find the planted habit; the results log gets one entry.
#include "support/E2eProgram.h"
#include "support/JackKeyboard.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using namespace e2e;

namespace {

// The standard placement: left thumb G3 .. little finger C3, right thumb C4 .. little finger G4.
const int kLeftNotes[6] = {0, 55, 53, 52, 50, 48};
const int kRightNotes[6] = {0, 60, 62, 64, 65, 67};
const int kLeft[8] = {5, 4, 3, 2, 1, 2, 3, 4};
const int kRight[8] = {1, 2, 3, 4, 5, 4, 3, 2};
const char* const kClient = "velmora-piano";
const char* const kPort = "keys";
constexpr std::uint32_t kInterval = 4000;  // 12 notes a second at 48 kHz
constexpr std::uint32_t kLate = 336;       // 7 ms
constexpr int kNotes = 32;

} // namespace

class EvennessRun : public QObject, private Harness {
    Q_OBJECT

private slots:
    void initTestCase() { openDisplay(); }
    void cleanupTestCase() { restoreDisplay(); }
    void cleanup();
    void plantedHabitIsFoundAndKept();
    void aRunCutShortIsTakenFromItsStart();
    void oneNoteLeftOutIsNoRunCutShort();
    void runWhoseTimeIsUpIsLoggedWithTheNotesPlayed();

private:
    // The program started on the test's piano, in the evenness window.
    void openEvennessWindow();
    // The notes of one hand at their frames: note i of `fingers` (position i) at first + i
    // intervals + lag, except the positions left out.
    void play(std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>>& queue, bool left, const int (&pass)[8],
              int count, std::uint32_t first, std::uint32_t interval, std::uint32_t lag, int leftOut = -1);
    void send(std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> queue);
    QString query(const QString& statement);

    JackKeyboard m_piano;
};

void EvennessRun::cleanup()
{
    stopProgram();
    m_piano.close();
}

void EvennessRun::plantedHabitIsFoundAndKept()
{
    QString error;
    QVERIFY2(m_piano.open(kClient, kPort, error), qPrintable(error));
    startProgramWithJackInput(QStringLiteral("%1:%2").arg(QLatin1String(kClient), QLatin1String(kPort)));
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_piano.keys->waitConnected(10000), "the program did not connect to the remembered piano");

    switchWindow("e");
    if (QTest::currentTestFailed())
        return;
    menu("o", {"t", "Down", "Down", "Down", "Down", "Return"});  // 12 notes a second
    menu("o", {"n", "Return"});                                   // 32 notes a hand
    tap("Delete");
    QVERIFY(settle());

    // Both hands together, each note at its frame; the left ring finger late and soft.
    const std::uint32_t first = m_piano.keys->frameNow() + 4800;
    std::array<std::vector<std::uint32_t>, 2> planned;
    for (int i = 0; i < kNotes; ++i) {
        const int left = kLeft[i % 8], right = kRight[i % 8];
        const std::uint32_t at = first + std::uint32_t(i) * kInterval;
        planned[0].push_back(at + (left == 4 ? kLate : 0));
        planned[1].push_back(at);
        // In frame order: the sender plays its queue in order. Each key is let go half an
        // interval later, as a pianist's finger does before it strikes again.
        QVERIFY(m_piano.keys->sendAt(at, {0x90, std::uint8_t(kRightNotes[right]), 64}));
        QVERIFY(m_piano.keys->sendAt(planned[0].back(), {0x90, std::uint8_t(kLeftNotes[left]), std::uint8_t(left == 4 ? 55 : 64)}));
        QVERIFY(m_piano.keys->sendAt(at + kInterval / 2, {0x80, std::uint8_t(kRightNotes[right]), 0}));
        QVERIFY(m_piano.keys->sendAt(planned[0].back() + kInterval / 2, {0x80, std::uint8_t(kLeftNotes[left]), 0}));
    }

    // One entry: stamp, name (none typed), title, figures.
    static const QRegularExpression entry(QStringLiteral(
        "\\A\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\r\\n\\r\\nEvenness at tempo 32 notes\\r\\n"
        "left hand spread \\d+\\.\\d ms, right hand spread \\d\\.\\d ms, hands -\\d\\.\\d ms\\r\\n\\r\\n\\z"));
    QVERIFY2(waitForLogSize(40, 15000), "no entry after the last notes");
    QTest::qWait(200);
    const QByteArray log = m_program->log();
    QVERIFY2(entry.match(QString::fromLatin1(log)).hasMatch(), qPrintable(readable(log)));

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("history"));
    db.setDatabaseName(m_program->historyPath());
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    QVERIFY(db.open());
    {
        QSqlQuery q(db);
        // The onsets as scheduled, after one constant offset (the clocks' start), to 0.1 ms.
        QVERIFY(q.exec(QStringLiteral("SELECT hand, position, onset_us, matched FROM evenness_notes ORDER BY seq")));
        double low = 1e18, high = -1e18;
        int rows = 0;
        while (q.next()) {
            ++rows;
            QVERIFY(q.value(3).toBool());
            const auto& plan = planned[std::size_t(q.value(0).toInt())];
            const double scheduled = double(plan[std::size_t(q.value(1).toInt())] - first) * 1e6 / 48000.0;
            const double offset = q.value(2).toDouble() - scheduled;
            low = std::min(low, offset);
            high = std::max(high, offset);
        }
        QCOMPARE(rows, 2 * kNotes);
        QVERIFY2(high - low <= 100, qPrintable(QStringLiteral("onsets off the schedule by up to %1 us").arg(high - low)));
        qInfo("onsets against the schedule: spread %.1f us after one offset", high - low);

        QVERIFY(q.exec(QStringLiteral("SELECT lateness_ms, velocity_deviation FROM evenness_fingers WHERE hand=0 AND finger=4")));
        QVERIFY(q.next());
        QVERIFY2(std::abs(q.value(0).toDouble() - 7.0) <= 0.1, qPrintable(q.value(0).toString()));
        QVERIFY2(std::abs(q.value(1).toDouble() + 9.0) <= 0.5, qPrintable(q.value(1).toString()));
        QVERIFY(q.exec(QStringLiteral("SELECT max(abs(lateness_ms)) FROM evenness_fingers WHERE NOT (hand=0 AND finger=4)")));
        QVERIFY(q.next());
        QVERIFY2(q.value(0).toDouble() <= 0.1, qPrintable(q.value(0).toString()));
        QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM runs WHERE exercise='evenness' AND ended_at IS NOT NULL")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("history"));
}

void EvennessRun::openEvennessWindow()
{
    QString error;
    QVERIFY2(m_piano.open(kClient, kPort, error), qPrintable(error));
    startProgramWithJackInput(QStringLiteral("%1:%2").arg(QLatin1String(kClient), QLatin1String(kPort)));
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_piano.keys->waitConnected(10000), "the program did not connect to the remembered piano");
    switchWindow("e");
}

void EvennessRun::play(std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>>& queue, bool left,
                       const int (&pass)[8], int count, std::uint32_t first, std::uint32_t interval, std::uint32_t lag,
                       int leftOut)
{
    for (int i = 0; i < count; ++i) {
        if (i == leftOut)
            continue;
        const int finger = pass[i % 8];
        const std::uint8_t note = left ? kLeftNotes[finger] : kRightNotes[finger];
        const std::uint32_t at = first + std::uint32_t(i) * interval + lag;
        queue.push_back({at, {0x90, note, 64}});
        // Let go half a note later: a key struck again without being let go is no new note.
        queue.push_back({at + interval / 2, {0x80, note, 0}});
    }
}

void EvennessRun::send(std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> queue)
{
    // In frame order: the sender plays its queue in order.
    std::stable_sort(queue.begin(), queue.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [frame, bytes] : queue)
        QVERIFY(m_piano.keys->sendAt(frame, bytes));
}

QString EvennessRun::query(const QString& statement)
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("query"));
        db.setDatabaseName(m_program->historyPath());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(statement)) {
                while (q.next()) {
                    QStringList cells;
                    for (int i = 0; i < q.record().count(); ++i)
                        cells << q.value(i).toString();
                    rows << cells.join(QLatin1Char('|'));
                }
            } else {
                rows << q.lastError().text();
            }
        } else {
            rows << db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("query"));
    return rows.join(QLatin1Char('\n'));
}

void EvennessRun::aRunCutShortIsTakenFromItsStart()
{
    // Hanon 3 at the defaults (both hands, 8 notes a second, 64 notes): the left hand plays its first
    // 32 notes, the right its first 24 and 0.7 ms behind, then nobody. The pattern repeats every 8
    // notes, so the fingers alone fit the end of the run as well as its start.
    openEvennessWindow();
    if (QTest::currentTestFailed())
        return;
    menu("o", {"a", "Down", "Down", "Return"});  // Pattern: Hanon 3
    // Without the click the run's time starts at Start itself, which the test knows to a few ms:
    // the first note is due a bar (2 s) later. The program places the notes by their time to
    // within half a pass (4 notes, 0.5 s) either way.
    menu("o", {"c"});
    const std::uint32_t started = m_piano.keys->frameNow();
    tap("Delete");
    QVERIFY(settle());
    constexpr std::uint32_t interval = 6000;  // 8 notes a second at 48 kHz
    constexpr std::uint32_t lag = 34;         // 0.71 ms
    const int left[8] = {5, 3, 1, 2, 3, 4, 3, 2};
    const int right[8] = {1, 2, 5, 4, 3, 2, 3, 4};
    const std::uint32_t first = started + 2 * 48000;
    QVERIFY2(m_piano.keys->frameNow() < first, "Start took the program over 2 s");
    std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> queue;
    play(queue, true, left, 32, first, interval, 0);
    play(queue, false, right, 24, first, interval, lag);
    send(queue);
    if (QTest::currentTestFailed())
        return;

    // The run's time ends it: two beats past the last note due, some 11 s after Start.
    QVERIFY2(waitForLogSize(40, 30000), "no entry after the run's time");
    QTest::qWait(200);
    const QByteArray log = m_program->log();
    static const QRegularExpression entry(QStringLiteral(
        "\\A\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\r\\n\\r\\nEvenness at tempo 24 of 64 notes\\r\\n"
        "left hand spread 0\\.0 ms, right hand spread 0\\.0 ms, hands \\+0\\.7 ms\\r\\n\\r\\n\\z"));
    QVERIFY2(entry.match(QString::fromLatin1(log)).hasMatch(), qPrintable(readable(log)));

    // Each hand's notes on the positions it played, from the first: none left for the picture's
    // second half.
    QCOMPARE(query(QStringLiteral("SELECT hand, min(position), max(position), count(*), sum(matched) FROM evenness_notes "
                                  "GROUP BY hand ORDER BY hand")),
             QStringLiteral("0|0|31|32|32\n1|0|23|24|24"));
    const QStringList run = query(QStringLiteral("SELECT ended_early, async_mean_ms, results FROM evenness_runs")).split('|');
    QCOMPARE(run.size(), 3);
    QCOMPARE(run[0], QStringLiteral("1"));
    QVERIFY2(std::abs(run[1].toDouble() - 34 / 48.0) < 0.05, qPrintable(run[1]));
    QVERIFY2(run[2].startsWith(QStringLiteral("The run's time was up")), qPrintable(run[2]));
    QVERIFY2(run[2].contains(QStringLiteral("Hands: right minus left +0.7 ms, together")), qPrintable(run[2]));
}

void EvennessRun::oneNoteLeftOutIsNoRunCutShort()
{
    // Hanon 1, 12 notes a second, 32 notes; the left hand leaves out its eleventh note and plays on.
    openEvennessWindow();
    if (QTest::currentTestFailed())
        return;
    menu("o", {"t", "Down", "Down", "Down", "Down", "Return"});  // 12 notes a second
    menu("o", {"n", "Return"});                                   // 32 notes a hand
    tap("Delete");
    QVERIFY(settle());

    // Before the count-in is over, as in the first test: the whole run is over well before its time.
    const std::uint32_t first = m_piano.keys->frameNow() + 4800;
    std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> queue;
    play(queue, true, kLeft, kNotes, first, kInterval, 0, 10);
    play(queue, false, kRight, kNotes, first, kInterval, 0);
    send(queue);
    if (QTest::currentTestFailed())
        return;

    QVERIFY2(waitForLogSize(40, 15000), "no entry after the last notes");
    QTest::qWait(200);
    QCOMPARE(query(QStringLiteral("SELECT count(*) FROM evenness_notes WHERE hand = 0 AND position = 10")), QStringLiteral("0"));
    QCOMPARE(query(QStringLiteral("SELECT hand, matched, missing FROM evenness_hands ORDER BY hand")),
             QStringLiteral("0|31|1\n1|32|0"));
    const QStringList run = query(QStringLiteral("SELECT ended_early, results FROM evenness_runs")).split('|');
    QCOMPARE(run.size(), 2);
    QCOMPARE(run[0], QStringLiteral("0"));
    QVERIFY2(run[1].startsWith(QStringLiteral("Left hand: 31 of 32 notes right, 0 wrong, 1 missing.")), qPrintable(run[1]));
}

void EvennessRun::runWhoseTimeIsUpIsLoggedWithTheNotesPlayed()
{
    startProgram();
    if (QTest::currentTestFailed())
        return;
    switchWindow("e");
    if (QTest::currentTestFailed())
        return;
    menu("o", {"t", "Down", "Down", "Down", "Down", "Return"});  // 12 notes a second
    menu("o", {"n", "Return"});                                   // 32 notes a hand
    tap("Delete");
    QVERIFY(settle());
    // Ten notes a hand from the computer keys, then nothing: the run's time runs out (its last
    // note was due about 4 s after the start).
    const QStringList left{"z", "x", "c", "v", "space"};
    const QStringList right{"Next", "KP_Divide", "KP_Multiply", "KP_Subtract"}; // Num Lock left alone
    for (int i = 0; i < 10; ++i) {
        tap(left[i % left.size()]);
        tap(right[i % right.size()]);
    }
    QVERIFY2(waitForLogSize(40, 15000), "no entry when the run's time was up");
    QTest::qWait(200);
    // The entry says in its own shape that the run did not go its whole length.
    static const QRegularExpression entry(QStringLiteral(
        "\\A\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\r\\n\\r\\nEvenness at tempo 10 of 32 notes\\r\\n"
        "left hand [^\\r\\n]+\\r\\n\\r\\n\\z"));  // the figures of whatever the keys happened to play
    const QByteArray log = m_program->log();
    QVERIFY2(entry.match(QString::fromLatin1(log)).hasMatch(), qPrintable(readable(log)));
}

QTEST_MAIN(EvennessRun)
#include "e2e_evennessrun.moc"
