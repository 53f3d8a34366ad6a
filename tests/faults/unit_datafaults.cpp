// The exercise database as it may really turn up: gone, empty, cut short, overwritten, a folder,
// without a table or a column, or with a cell that is no finger. The sequential and memory
// exercises say what is wrong and where, start nothing they cannot finish, ignore keys meanwhile,
// and work again as soon as a good file is back.

#include "settings/Module1.h"
#include "log/ResultsLog.h"
#include "cores/memory/MemoryCore.h"
#include "cores/sequential/SequentialCore.h"
#include "support/Fakes.h"
#include "support/FixtureDatabase.h"
#include "support/TempProgramDir.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QtTest>

#include <random>

namespace {

// The intact exercise database; initTestCase checks it exists, damage copies it before cutting or
// altering it, and the recovery step copies it back into place.
const QString kRealDatabase = TestPaths::programFile(QStringLiteral("piano.mdb"));

// Runs the statements in order on their own connection, named by a fresh UUID so repeated calls
// never clash; after the first failure it logs that statement and runs no more, so false means
// some statements were never applied.
bool runSql(const QString& path, const QStringList& statements)
{
    const QString name = QUuid::createUuid().toString();
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        for (const QString& statement : statements) {
            QSqlQuery query(db);
            if (ok && !query.exec(statement)) {
                qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
                ok = false;
            }
        }
        db.close();
    }
    // The QSqlDatabase handle has gone out of scope with the inner block, so no copy of this
    // connection is alive when it is removed.
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Puts the damaged database in place; false if the damage could not be done.
bool damage(const QString& path, const QString& how, bool memory)
{
    // Nothing is put at the path, so the file is simply absent when the core opens it.
    if (how == QLatin1String("missing"))
        return true;
    if (how == QLatin1String("folder"))
        return QDir().mkpath(path);
    QFile file(path);
    if (how == QLatin1String("empty"))
        return file.open(QIODevice::WriteOnly);
    if (how == QLatin1String("random bytes")) {
        // A fixed seed writes the same 8192 bytes on every run, so a failure repeats.
        std::mt19937 gen(7);
        QByteArray noise(8192, Qt::Uninitialized);
        for (char& c : noise)
            c = char(gen());
        return file.open(QIODevice::WriteOnly) && file.write(noise) == noise.size();
    }
    // Every case below starts from a copy of the real file; QFile::copy does not overwrite, so
    // this fails if something is already at the path.
    if (!QFile::copy(kRealDatabase, path))
        return false;
    // 60 bytes is shorter than SQLite's 100-byte file header.
    if (how == QLatin1String("cut inside the header"))
        return file.resize(60);
    if (how == QLatin1String("cut to its first page"))
        return file.resize(4096);
    if (how == QLatin1String("table missing"))
        return runSql(path, {memory ? QStringLiteral("DROP TABLE mem5") : QStringLiteral("DROP TABLE Desnavezbe")});
    // The sequential exercise loses column "7" from both hands' tables, which is why its expected
    // message names the column but not the table.
    if (how == QLatin1String("column missing"))
        return runSql(path, memory ? QStringList{QStringLiteral(R"(ALTER TABLE mem5 DROP COLUMN "12")")}
                                   : QStringList{QStringLiteral(R"(ALTER TABLE Levavezbe DROP COLUMN "7")"),
                                                 QStringLiteral(R"(ALTER TABLE Desnavezbe DROP COLUMN "7")")});
    // An unknown damage name returns false, so a misspelled row fails at QVERIFY instead of
    // testing an intact file.
    return false;
}

// One exercise core wired to fakes in a temporary folder. Members are built in declaration order,
// so dir and clock exist before log uses them, and everything the constructor body passes to the
// services is already built.
struct Rig {
    explicit Rig(bool memoryTest) : memory(memoryTest)
    {
        settings.UserName = QStringLiteral("Ana");
        settings.Pianist = QStringLiteral("Ana");
        settings.LeftSequenceCount = settings.RightSequenceCount = 8;
        ExerciseServices services{settings, sound, log, timers.factory()};
        if (memory)
            core = std::make_unique<MemoryCore>(services, random);
        else
            core = std::make_unique<SequentialCore>(services);
        // Spies on the dataError signal of the PatternCore base, so the same spy serves both cores
        // and sees errors from the very first open.
        errors = std::make_unique<QSignalSpy>(core.get(), &PatternCore::dataError);
    }
    QString databasePath() const { return dir.file(QStringLiteral("piano.mdb")); }
    // openDatabase is reached through the concrete core that the constructor made, so the cast
    // follows the memory flag.
    bool open()
    {
        return memory ? static_cast<MemoryCore&>(*core).openDatabase(databasePath())
                      : static_cast<SequentialCore&>(*core).openDatabase(databasePath());
    }
    // The text of the latest dataError, or an empty string when none was emitted.
    QString lastError() const { return errors->isEmpty() ? QString() : errors->last().at(0).toString(); }

    TempProgramDir dir;
    FakeClock clock;
    ResultsLog log{dir.file(QStringLiteral("Results Log.TXT")), clock};
    RecordingSoundPlayer sound;
    ScriptedRandom random{{0.2f}};
    ManualTimers timers;
    Module1 settings;
    bool memory;
    std::unique_ptr<PatternCore> core;
    std::unique_ptr<QSignalSpy> errors;
};

} // namespace

class DataFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void damagedDatabaseIsReportedStartsNothingAndRecovers_data();
    void damagedDatabaseIsReportedStartsNothingAndRecovers();
    void cellThatIsNoNumberMatchesNoFinger_data();
    void cellThatIsNoNumberMatchesNoFinger();
};

void DataFaultsTest::initTestCase()
{
    // Every test copies or compares against this file, so a missing build product stops the whole
    // run here.
    QVERIFY2(QFileInfo(kRealDatabase).isFile(), "build the velmora_data target");
}

void DataFaultsTest::damagedDatabaseIsReportedStartsNothingAndRecovers_data()
{
    QTest::addColumn<bool>("memory");
    QTest::addColumn<QString>("how");
    // Only the column-missing rows open; the later Start is what reports them.
    QTest::addColumn<bool>("opens");    // the tables can still be read; only Start finds the gap
    QTest::addColumn<QString>("message"); // what the message must say
    // Each kind of damage runs once for the sequential exercise and once for the memory exercise.
    for (const bool memory : {false, true}) {
        const char* exercise = memory ? "memory" : "sequential";
        const auto row = [&](const char* how, bool opens, const QString& message) {
            QTest::addRow("%s, %s", exercise, how) << memory << QString::fromLatin1(how) << opens << message;
        };
        row("missing", false, QStringLiteral("Database file \"piano.mdb\" is missing from"));
        row("empty", false, QStringLiteral("piano.mdb is empty"));
        row("folder", false, QStringLiteral("piano.mdb is not a database file"));
        row("random bytes", false, QStringLiteral("piano.mdb cannot be read"));
        row("cut inside the header", false, QStringLiteral("piano.mdb cannot be read"));
        row("cut to its first page", false, QStringLiteral("piano.mdb cannot be read"));
        row("table missing", false, memory ? QStringLiteral("Table \"mem5\" is missing") : QStringLiteral("Table \"Desnavezbe\" is missing"));
        row("column missing", true, memory ? QStringLiteral("Column \"12\" is missing from table \"mem5\"")
                                           : QStringLiteral("Column \"7\" is missing from table"));
    }
}

void DataFaultsTest::damagedDatabaseIsReportedStartsNothingAndRecovers()
{
    QFETCH(bool, memory);
    QFETCH(QString, how);
    QFETCH(bool, opens);
    QFETCH(QString, message);
    Rig rig(memory);
    QVERIFY(damage(rig.databasePath(), how, memory));
    // With these settings, the column-missing rows expect Start to name column "12" (memory) or
    // "7" (sequential).
    rig.settings.ExerciseIndex = 7;
    rig.settings.LeftMemoryPattern = rig.settings.RightMemoryPattern = 12;

    QCOMPARE(rig.open(), opens);
    // A failed open must report at once, and a successful one must stay silent until Start.
    QCOMPARE(rig.errors->isEmpty(), opens);
    // Cleared so that the loop below checks only what Start emits.
    rig.errors->clear();
    rig.core->Start();
    QVERIFY(!rig.errors->isEmpty());
    // Every emitted message, not just the last, must name the fault and the folder in native
    // separators.
    for (const QList<QVariant>& error : *rig.errors) {
        QVERIFY2(error.at(0).toString().contains(message), qPrintable(error.at(0).toString()));
        QVERIFY2(error.at(0).toString().contains(QDir::toNativeSeparators(rig.dir.path())), qPrintable(error.at(0).toString()));
    }
    if (memory)
        static_cast<MemoryCore&>(*rig.core).setNotesPerTask(4); // reads the file again
    // Nothing started: no sound, no task, keys change nothing and write nothing.
    for (int finger = 1; finger <= 5; ++finger) {
        // Releases of all ten fingers, which must change no score, view or file while nothing
        // runs.
        rig.core->keyReleased(Side::Left, finger);
        rig.core->keyReleased(Side::Right, finger);
    }
    QVERIFY(rig.sound.played.isEmpty());
    // "L" and "R" are what the views show while no task is set.
    QCOMPARE(rig.core->view(Side::Left).finger, QStringLiteral("L"));
    QCOMPARE(rig.core->view(Side::Right).finger, QStringLiteral("R"));
    QCOMPARE(rig.core->TotalScore(), qint16(0));
    QVERIFY(!rig.dir.exists(QStringLiteral("Results Log.TXT")));

    // A good file back in place: the next Start alone reads it again and works as if nothing had
    // happened; the program is not restarted and nothing else reopens the file.
    if (QFileInfo(rig.databasePath()).isDir())
        QVERIFY(QDir(rig.databasePath()).removeRecursively());
    else
        QFile::remove(rig.databasePath());
    // The damaged file or folder was removed first, because the copy would not replace it.
    QVERIFY(QFile::copy(kRealDatabase, rig.databasePath()));
    rig.errors->clear();
    rig.core->Start();
    QVERIFY2(rig.errors->isEmpty(), qPrintable(rig.lastError()));
    // Exactly one sound, the one Start plays.
    QCOMPARE(rig.sound.played.size(), 1);
    const QString asked = rig.core->Leva();
    // The asked finger is a single character from "1" to "5", compared as strings.
    QVERIFY2(asked.size() == 1 && asked >= QLatin1String("1") && asked <= QLatin1String("5"), qPrintable(asked));
    if (memory) {
        // The pattern is shown first; played back from memory, its first note scores.
        while (rig.core->view(Side::Left).fingerVisible)
            rig.core->keyReleased(Side::Left, rig.core->Leva().toInt());
    }
    // For memory, the loop above has already played the shown pattern back; this release answers
    // the first task, worth 5.
    rig.core->keyReleased(Side::Left, rig.core->Leva().toInt());
    QCOMPARE(rig.core->LeftScore(), qint16(5));
}

void DataFaultsTest::cellThatIsNoNumberMatchesNoFinger_data()
{
    // Written into the table as an SQL literal, so 2.5 and NULL are stored as a number and a null,
    // not as text.
    QTest::addColumn<QString>("cell"); // as SQL
    QTest::addColumn<QString>("shown");
    QTest::newRow("a letter") << "'x'" << "x";
    QTest::newRow("the left hand's mark") << "'L'" << "L";
    QTest::newRow("a number and a letter") << "'3a'" << "3a";
    QTest::newRow("a fraction") << "2.5" << "2.5";
    QTest::newRow("a blank") << "' '" << " ";
    QTest::newRow("empty text") << "''" << "";
    QTest::newRow("null") << "NULL" << "";
}

void DataFaultsTest::cellThatIsNoNumberMatchesNoFinger()
{
    QFETCH(QString, cell);
    QFETCH(QString, shown);
    // A fresh Rig and database for each finger 1..5, so every finger is tried against the bad cell
    // from the same state.
    for (int finger = 1; finger <= 5; ++finger) {
        Rig rig(false);
        // One row whose first step is 1, then the bad cell, then 3; both hands' tables get the
        // same row.
        const FixtureTable table = {{"1", cell, "3", "0"}};
        QVERIFY(writeFixtureDatabase(rig.databasePath(), {{QStringLiteral("Levavezbe"), table}, {QStringLiteral("Desnavezbe"), table}}));
        QVERIFY(rig.open());
        rig.core->Start();
        // Worked trace: finger 1 scores 5 and shows the cell, any finger leaves the score at 5 and
        // moves on to "3", and 3 brings it to 10.
        rig.core->keyReleased(Side::Left, 1);
        QCOMPARE(rig.core->LeftScore(), qint16(5));
        QCOMPARE(rig.core->view(Side::Left).finger, shown);
        rig.core->keyReleased(Side::Left, finger);
        QCOMPARE(rig.core->LeftScore(), qint16(5));
        // The hand goes on to the next step, which scores again.
        QCOMPARE(rig.core->view(Side::Left).finger, QStringLiteral("3"));
        rig.core->keyReleased(Side::Left, 3);
        QCOMPARE(rig.core->LeftScore(), qint16(10));
    }
}

// A test without widgets, run under QCoreApplication.
QTEST_GUILESS_MAIN(DataFaultsTest)
#include "unit_datafaults.moc"
