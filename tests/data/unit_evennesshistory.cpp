// Evenness runs in the history: a file of the first version (made by the sqlite3 tool, as an
// older Velmora left it) is upgraded in place with its runs kept; a run is written whole or not
// at all.
#include "data/HistoryStore.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs the sqlite3 command-line tool on the file as a separate process and returns its trimmed
// output. On a timeout after 10 seconds or a nonzero exit it returns text starting "sqlite3
// failed:" with the tool's stderr, so a failed QCOMPARE shows why.
QString sqlite3(const QString& path, const QString& sql)
{
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {path, sql});
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        return QStringLiteral("sqlite3 failed: ") + QString::fromUtf8(tool.readAllStandardError());
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The first version's schema and one run with an answer, byte for byte what that version made.
const char* const kVersionOne =
    "PRAGMA journal_mode=WAL;"
    "CREATE TABLE runs(id INTEGER PRIMARY KEY, exercise TEXT NOT NULL, name TEXT NOT NULL, started_at INTEGER NOT "
    "NULL, ended_at INTEGER, level_ms INTEGER NOT NULL, left_count INTEGER NOT NULL, right_count INTEGER NOT NULL, "
    "left_fingers TEXT, right_fingers TEXT, hanon INTEGER, notes_per_task INTEGER, total INTEGER, lost INTEGER NOT "
    "NULL DEFAULT 0);"
    "CREATE INDEX runs_by_name ON runs(name, exercise, started_at);"
    "CREATE INDEX runs_by_start ON runs(started_at);"
    "CREATE TABLE answers(run_id INTEGER NOT NULL REFERENCES runs(id), seq INTEGER NOT NULL, hand INTEGER NOT NULL, "
    "asked INTEGER, released INTEGER, ms INTEGER NOT NULL, ticks INTEGER NOT NULL, points INTEGER NOT NULL, memorize "
    "INTEGER NOT NULL DEFAULT 0, velocity INTEGER, PRIMARY KEY(run_id, seq)) WITHOUT ROWID;"
    "INSERT INTO runs(exercise, name, started_at, ended_at, level_ms, left_count, right_count, total) "
    "VALUES('random', 'Ana', 1765000000000, 1765000060000, 1000, 5, 5, 42);"
    "INSERT INTO answers VALUES(1, 0, 0, 3, 3, 412, 0, 5, 0, NULL);"
    "PRAGMA user_version=1;";

// One complete evenness run. The asserts on its rows depend on these exact values: the three notes
// read back in the order seq, hand, finger, onset_us, velocity, position, matched.
HistoryStore::EvennessRun aRun()
{
    HistoryStore::EvennessRun e;
    e.tempo = 8;
    e.hands = 2;
    e.notesPerHand = 32;
    e.asyncMeanMs = 1.5;
    e.asyncSdMs = 0.4;
    e.results = QStringLiteral("Left hand: 2 of 32 notes right");
    e.endedAt = 1765000100000;
    e.total = 2;
    // The third note's empty optionals and false are expected back as NULL, NULL and 0.
    e.notes = {{0, 0, 5, 2000000, 64, 0, true}, {1, 1, 1, 2000250, 70, 0, true}, {2, 0, 3, 2125000, std::nullopt, std::nullopt, false}};
    // Expected back as hand 0, missing 30 and a NULL spread_ms.
    e.handFigures = {{0, 1, 1, 30, std::nullopt, std::nullopt, std::nullopt}};
    e.fingers = {{0, 5, 1, 0.0, 0.0, 64.0, 0.0, 0.0}};
    return e;
}

} // namespace

// Both tests work on a fresh file in a temporary directory, removed when the test ends.
class EvennessHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void firstVersionIsUpgradedInPlaceAndTakesEvennessRuns();
    void aRunThatCannotBeWrittenWholeLeavesNothing();
};

void EvennessHistoryTest::firstVersionIsUpgradedInPlaceAndTakesEvennessRuns()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    QCOMPARE(sqlite3(path, QString::fromLatin1(kVersionOne)), QStringLiteral("wal"));

    HistoryStore store(path);
    const HistoryStore::Outcome opened = store.open();
    QVERIFY2(opened.ok, qPrintable(opened.error));
    // An empty set-aside path means the old file was upgraded and kept, not moved away for a new
    // one.
    QCOMPARE(store.setAsidePath(), QString());  // upgraded, not set aside
    HistoryStore::RunRow run;
    run.exercise = QStringLiteral("evenness");
    run.name = QStringLiteral("Ana");
    run.startedAt = 1765000090000;
    run.hanon = 1;
    const HistoryStore::Outcome written = store.addEvennessRun(run, aRun());
    QVERIFY2(written.ok, qPrintable(written.error));
    // addEvennessRun fills in the new id: 2, because the version-one file already holds run 1.
    QCOMPARE(run.id, 2);

    // The upgrade must leave the file at the current schema version.
    QCOMPARE(sqlite3(path, QStringLiteral("PRAGMA user_version")), QString::number(HistoryStore::kSchemaVersion));
    // The older run and its answer as they were.
    QCOMPARE(sqlite3(path, QStringLiteral("SELECT exercise, name, total FROM runs WHERE id=1")), QStringLiteral("random|Ana|42"));
    QCOMPARE(sqlite3(path, QStringLiteral("SELECT ms FROM answers")), QStringLiteral("412"));
    QCOMPARE(sqlite3(path, QStringLiteral("SELECT seq, hand, finger, onset_us, quote(velocity), quote(position), matched "
                                          "FROM evenness_notes WHERE run_id=2 ORDER BY seq")),
             QStringLiteral("0|0|5|2000000|64|0|1\n1|1|1|2000250|70|0|1\n2|0|3|2125000|NULL|NULL|0"));
    QCOMPARE(sqlite3(path, QStringLiteral("SELECT tempo, hands, notes_per_hand, click, async_mean_ms, results FROM evenness_runs")),
             QStringLiteral("8|2|32|1|1.5|Left hand: 2 of 32 notes right"));
    // ended_at and total come from the EvennessRun, hanon from the RunRow.
    QCOMPARE(sqlite3(path, QStringLiteral("SELECT ended_at, total, hanon FROM runs WHERE id=2")), QStringLiteral("1765000100000|2|1"));
    QCOMPARE(sqlite3(path, QStringLiteral("SELECT hand, missing, quote(spread_ms) FROM evenness_hands")), QStringLiteral("0|30|NULL"));
    QCOMPARE(sqlite3(path, QStringLiteral("SELECT finger, velocity FROM evenness_fingers")), QStringLiteral("5|64.0"));
}

void EvennessHistoryTest::aRunThatCannotBeWrittenWholeLeavesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    HistoryStore store(path);
    // A new file: run 1 would be the first id, so the count of zero below also covers the runs row
    // written first in the attempt.
    QVERIFY(store.open().ok);
    HistoryStore::RunRow run;
    run.exercise = QStringLiteral("evenness");
    run.name = QStringLiteral("Ana");
    HistoryStore::EvennessRun e = aRun();
    e.notes.push_back(e.notes.front());  // the same seq twice: the second insert fails
    // The attempt fails at the duplicated note, after its runs row and earlier notes were already
    // sent.
    QVERIFY(!store.addEvennessRun(run, e).ok);
    // All three counts in one query, so a single comparison shows which table kept rows.
    QCOMPARE(sqlite3(path, QStringLiteral("SELECT (SELECT count(*) FROM runs) || ' ' || (SELECT count(*) FROM evenness_notes) "
                                          "|| ' ' || (SELECT count(*) FROM evenness_runs)")),
             QStringLiteral("0 0 0"));
    // The store goes on: the next whole run is written.
    HistoryStore::RunRow next = run;
    QVERIFY(store.addEvennessRun(next, aRun()).ok);
    // Exactly the three notes of the whole run; none of the four from the failed attempt survived.
    QCOMPARE(sqlite3(path, QStringLiteral("SELECT count(*) FROM evenness_notes")), QStringLiteral("3"));
}

QTEST_GUILESS_MAIN(EvennessHistoryTest)
#include "unit_evennesshistory.moc"
