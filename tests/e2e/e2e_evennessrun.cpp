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
#include <QSqlQuery>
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
    void runWhoseTimeIsUpIsLoggedWithTheNotesPlayed();

private:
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
        // In frame order: the sender plays its queue in order.
        QVERIFY(m_piano.keys->sendAt(at, {0x90, std::uint8_t(kRightNotes[right]), 64}));
        QVERIFY(m_piano.keys->sendAt(planned[0].back(), {0x90, std::uint8_t(kLeftNotes[left]), std::uint8_t(left == 4 ? 55 : 64)}));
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
