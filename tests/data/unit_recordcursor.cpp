/*
 * Drives RecordCursor against small SQLite fixtures written through Qt SQL into a temporary
 * program directory. The call order matches the windows: setDatabaseName and setRecordSource, then
 * Refresh to read the table whole, then setDataField to bind a column by name, then MoveFirst,
 * MoveNext, isEOF and text to walk it. A failed Refresh or binding sets errorString and leaves the
 * cursor reading as empty rather than unusable. The last tests pin the exact error texts, with
 * full native paths, and check that no cursor creates or changes a file.
 */
#include "data/RecordCursor.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

class RecordCursorTest : public QObject {
    Q_OBJECT
private slots:
    void readsAColumnInStoredOrderUntilPastTheLastRow_data();
    void readsAColumnInStoredOrderUntilPastTheLastRow();
    void bindingAColumnShowsItsCellInTheCurrentRowAtOnce();
    void cellsThatAreNoFingerReadAsStored_data();
    void cellsThatAreNoFingerReadAsStored();
    void refreshRereadsTheTableAndGoesBackToRowOne();
    void switchingTablesKeepsTheBoundColumnByName();
    void tableNamesAreQuotedNotPasted();
    void reportsWhatIsMissingAndWhere_data();
    void reportsWhatIsMissingAndWhere();
    void neverWritesTheFile();
};

namespace {

// Writes statements into a new SQLite file through Qt SQL, as any other program would.
QString writeDatabase(const QString& path, const QStringList& statements)
{
    // Each call gets a new connection name, so a fixture written while an earlier connection's
    // name is still registered cannot clash with it.
    static int serial = 0;
    const QString connection = QStringLiteral("fixture-%1").arg(++serial);
    QString error;
    {
        // Kept in the inner scope so the handle is gone before removeDatabase.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            for (const QString& statement : statements) {
                QSqlQuery query(db);
                // Stops at the first failing statement. The returned text names that statement,
                // and an empty result means all ran.
                if (!query.exec(statement)) {
                    error = statement + QStringLiteral(": ") + query.lastError().text();
                    break;
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return error;
}

// Rows inserted out of rowid order, so "stored order" is told apart from insertion order.
// Column "0" fills the table; column "1" ends with the 0 end mark before the last row.
const QStringList stepsTable = {
    QStringLiteral(R"(CREATE TABLE "steps" ("0" INTEGER, "1" INTEGER))"),
    QStringLiteral(R"(INSERT INTO "steps" (rowid, "0", "1") VALUES (3, 3, 0))"),
    QStringLiteral(R"(INSERT INTO "steps" (rowid, "0", "1") VALUES (1, 5, 2))"),
    QStringLiteral(R"(INSERT INTO "steps" (rowid, "0", "1") VALUES (4, 2, 0))"),
    QStringLiteral(R"(INSERT INTO "steps" (rowid, "0", "1") VALUES (2, 4, 1))"),
};

// Walks from row 1 until EOF, so every cell is taken, a 0 end mark included.
QStringList readWholeColumn(RecordCursor& cursor)
{
    QStringList cells;
    for (cursor.MoveFirst(); !cursor.isEOF(); cursor.MoveNext())
        cells << cursor.text();
    return cells;
}

// Only sets the file and the table. No test reads anything until it calls Refresh itself.
void openCursor(RecordCursor& cursor, const QString& path, const QString& table)
{
    cursor.setDatabaseName(path);
    cursor.setRecordSource(table);
}

// A missing or unreadable path gives empty bytes, so before-and-after comparisons also hold when
// there is no file.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The cursor's messages show paths absolute and with native separators. Expected texts are built
// the same way to compare equal.
QString nativeAbsolute(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace

void RecordCursorTest::readsAColumnInStoredOrderUntilPastTheLastRow_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("cells");
    // Stored order is rowid 1 to 4, so column "0" reads 5, 4, 3, 2 and not the insert order 3, 5,
    // 2, 4.
    QTest::newRow("a full column runs to the last row") << "0" << QStringList{"5", "4", "3", "2"};
    // The end mark is the caller's business: the cursor reads it like any cell and goes on.
    QTest::newRow("an end mark reads 0 and is not the end") << "1" << QStringList{"2", "1", "0", "0"};
}

void RecordCursorTest::readsAColumnInStoredOrderUntilPastTheLastRow()
{
    QFETCH(QString, column);
    QFETCH(QStringList, cells);
    TempProgramDir dir;
    const QString path = dir.file(QStringLiteral("piano.mdb"));
    QCOMPARE(writeDatabase(path, stepsTable), QString());

    RecordCursor cursor;
    openCursor(cursor, path, QStringLiteral("steps"));
    QVERIFY2(cursor.Refresh(), qPrintable(cursor.errorString()));
    QVERIFY(cursor.setDataField(column));
    // Binding alone, with no MoveFirst, already shows row 1.
    QCOMPARE(cursor.text(), cells.first());

    for (int row = 0; row < cells.size(); ++row) {
        QVERIFY(!cursor.isEOF());
        QCOMPARE(cursor.text(), cells[row]);
        cursor.MoveNext();
    }
    QVERIFY(cursor.isEOF());
    // Past the last row the text is empty, and a further MoveNext neither fails nor leaves EOF.
    QCOMPARE(cursor.text(), QString());
    cursor.MoveNext();
    QVERIFY(cursor.isEOF());
    QCOMPARE(cursor.text(), QString());

    // MoveFirst after EOF returns to row 1 with the binding kept.
    cursor.MoveFirst();
    QVERIFY(!cursor.isEOF());
    QCOMPARE(cursor.text(), cells.first());
}

void RecordCursorTest::bindingAColumnShowsItsCellInTheCurrentRowAtOnce()
{
    TempProgramDir dir;
    const QString path = dir.file(QStringLiteral("piano.mdb"));
    QCOMPARE(writeDatabase(path, stepsTable), QString());
    RecordCursor cursor;
    openCursor(cursor, path, QStringLiteral("steps"));
    QVERIFY(cursor.Refresh());
    QCOMPARE(cursor.text(), QString()); // nothing bound yet

    // Moves to rowid 2, which holds 4 in "0" and 1 in "1". Each binding below shows that row's
    // cell at once.
    cursor.MoveNext();
    QVERIFY(cursor.setDataField(QStringLiteral("1")));
    QCOMPARE(cursor.text(), QStringLiteral("1"));
    QVERIFY(cursor.setDataField(QStringLiteral("0")));
    QCOMPARE(cursor.text(), QStringLiteral("4"));
    // An empty column name unbinds and reports success, and the text goes back to empty.
    QVERIFY(cursor.setDataField(QString()));
    QCOMPARE(cursor.text(), QString());
}

void RecordCursorTest::cellsThatAreNoFingerReadAsStored_data()
{
    QTest::addColumn<QString>("sqlValue");
    QTest::addColumn<QString>("text");
    QTest::newRow("integer finger") << "3" << "3";
    // Integer 3 and text '3' read the same, so the caller sees no storage type.
    QTest::newRow("finger stored as text") << "'3'" << "3";
    QTest::newRow("letter") << "'L'" << "L";
    QTest::newRow("fraction") << "2.5" << "2.5";
    QTest::newRow("blank") << "' '" << " ";
    // NULL reads as empty text, yet the row is still a row: isEOF stays false.
    QTest::newRow("null") << "NULL" << "";
}

void RecordCursorTest::cellsThatAreNoFingerReadAsStored()
{
    QFETCH(QString, sqlValue);
    QFETCH(QString, text);
    TempProgramDir dir;
    const QString path = dir.file(QStringLiteral("piano.mdb"));
    QCOMPARE(writeDatabase(path, {QStringLiteral(R"(CREATE TABLE "mem3" ("0"))"),
                                  QStringLiteral(R"(INSERT INTO "mem3" VALUES (%1))").arg(sqlValue)}),
             QString());
    RecordCursor cursor;
    openCursor(cursor, path, QStringLiteral("mem3"));
    QVERIFY(cursor.Refresh());
    QVERIFY(cursor.setDataField(QStringLiteral("0")));
    QCOMPARE(cursor.text(), text);
    QVERIFY(!cursor.isEOF());
}

void RecordCursorTest::refreshRereadsTheTableAndGoesBackToRowOne()
{
    TempProgramDir dir;
    const QString path = dir.file(QStringLiteral("piano.mdb"));
    QCOMPARE(writeDatabase(path, stepsTable), QString());
    RecordCursor cursor;
    openCursor(cursor, path, QStringLiteral("steps"));
    QVERIFY(cursor.Refresh());
    QVERIFY(cursor.setDataField(QStringLiteral("0")));
    // Two steps from row 1 reach rowid 3, whose "0" is 3.
    cursor.MoveNext();
    cursor.MoveNext();
    QCOMPARE(cursor.text(), QStringLiteral("3"));

    // Read whole at Refresh: a change made afterwards stays unseen until the next Refresh.
    QCOMPARE(writeDatabase(path, {QStringLiteral(R"(UPDATE "steps" SET "0" = 1 WHERE rowid = 1)"),
                                  QStringLiteral(R"(INSERT INTO "steps" (rowid, "0") VALUES (9, 5))")}),
             QString());
    // The cursor keeps what it read at Refresh: still 3, not changed by the new write.
    QCOMPARE(cursor.text(), QStringLiteral("3"));

    QVERIFY2(cursor.Refresh(), qPrintable(cursor.errorString()));
    QVERIFY(!cursor.isEOF());
    QCOMPARE(cursor.text(), QStringLiteral("1"));
    // rowid 1 now reads 1, and the new rowid 9 comes last in stored order.
    QCOMPARE(readWholeColumn(cursor), QStringList({"1", "4", "3", "2", "5"}));
}

void RecordCursorTest::switchingTablesKeepsTheBoundColumnByName()
{
    TempProgramDir dir;
    const QString path = dir.file(QStringLiteral("piano.mdb"));
    QCOMPARE(writeDatabase(path, {QStringLiteral(R"(CREATE TABLE "mem4" ("0", "1", "2"))"),
                                  QStringLiteral(R"(INSERT INTO "mem4" VALUES (1, 2, 3))"),
                                  QStringLiteral(R"(INSERT INTO "mem4" VALUES (4, 5, 1))"),
                                  QStringLiteral(R"(CREATE TABLE "mem3" ("0", "1"))"),
                                  QStringLiteral(R"(INSERT INTO "mem3" VALUES (5, 4))")}),
             QString());
    RecordCursor cursor;
    openCursor(cursor, path, QStringLiteral("mem4"));
    QVERIFY(cursor.Refresh());
    QVERIFY(cursor.setDataField(QStringLiteral("1")));
    cursor.MoveNext();
    // mem4 column "1" is 2 then 5, so the second row reads 5.
    QCOMPARE(cursor.text(), QStringLiteral("5"));

    cursor.setRecordSource(QStringLiteral("mem3"));
    QVERIFY(cursor.Refresh());
    // Refresh goes back to row 1 and keeps the binding by name: mem3's "1" reads 4.
    QCOMPARE(cursor.text(), QStringLiteral("4"));

    // An index drawn from a wider table may name a column the narrower one lacks: the table is
    // still read, only the binding fails, and binding an existing column works again.
    QVERIFY(cursor.setDataField(QStringLiteral("1")));
    cursor.setRecordSource(QStringLiteral("mem4"));
    QVERIFY(cursor.Refresh());
    QVERIFY(cursor.setDataField(QStringLiteral("2")));
    cursor.setRecordSource(QStringLiteral("mem3"));
    // mem3 has no column "2": the refresh reports that, but the table is still read.
    QVERIFY(!cursor.Refresh());
    QCOMPARE(cursor.errorString(),
             QStringLiteral("Column \"2\" is missing from table \"mem3\" in %1").arg(nativeAbsolute(path)));
    // The failed binding leaves no column, so the text is empty, while the one row of mem3 keeps
    // isEOF false.
    QCOMPARE(cursor.text(), QString());
    QVERIFY(!cursor.isEOF());
    // A good binding clears errorString and shows mem3's "0" cell, 5.
    QVERIFY(cursor.setDataField(QStringLiteral("0")));
    QCOMPARE(cursor.errorString(), QString());
    QCOMPARE(cursor.text(), QStringLiteral("5"));
}

void RecordCursorTest::tableNamesAreQuotedNotPasted()
{
    TempProgramDir dir;
    const QString path = dir.file(QStringLiteral("piano.mdb"));
    // Inside a quoted SQL name a double quote is written twice. The cursor gets the name with
    // single quotes and must quote it the same way to find the table.
    QCOMPARE(writeDatabase(path, {QStringLiteral(R"(CREATE TABLE "odd ""name""" ("0"))"),
                                  QStringLiteral(R"(INSERT INTO "odd ""name""" VALUES (3))")}),
             QString());
    RecordCursor cursor;
    openCursor(cursor, path, QStringLiteral("odd \"name\""));
    QVERIFY2(cursor.Refresh(), qPrintable(cursor.errorString()));
    QVERIFY(cursor.setDataField(QStringLiteral("0")));
    QCOMPARE(readWholeColumn(cursor), QStringList{"3"});
}

void RecordCursorTest::reportsWhatIsMissingAndWhere_data()
{
    // %FILE% and %DIR% stand for the fixture's full path and its directory.
    QTest::addColumn<QString>("fileKind");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("error");
    // With no file, the message names the file by its bare name and gives the directory.
    QTest::newRow("missing file") << "none" << "steps" << "0" << R"(Database file "piano.mdb" is missing from %DIR%)";
    QTest::newRow("directory in its place") << "directory" << "steps" << "0" << "%FILE% is not a database file";
    // SQLite would take an empty file for an empty database and report a missing table.
    QTest::newRow("empty file") << "empty" << "steps" << "0" << "Database file %FILE% is empty";
    // 4096 bytes from a seeded generator, so every run gets the same bytes and the same message.
    QTest::newRow("random bytes") << "random" << "steps" << "0"
                                  << "Database file %FILE% cannot be read: file is not a database";
    // The first 4096 bytes alone cut off the table's own page.
    QTest::newRow("truncated after its first page") << "first page" << "steps" << "0"
                                                    << "Database file %FILE% cannot be read: database disk image is malformed";
    // 50 bytes is less than SQLite's 100-byte file header.
    QTest::newRow("truncated inside its header") << "half header" << "steps" << "0"
                                                 << "Database file %FILE% cannot be read: database disk image is malformed";
    QTest::newRow("missing table") << "good" << "mem9" << "0" << R"(Table "mem9" is missing from %FILE%)";
    // The name must come out whole in the message, showing it was taken as a name and not as SQL.
    QTest::newRow("table name that tries to extend the SQL") << "good" << R"(steps" WHERE 0 --)" << "0"
                                                             << R"(Table "steps" WHERE 0 --" is missing from %FILE%)";
    QTest::newRow("missing column") << "good" << "steps" << "57"
                                    << R"(Column "57" is missing from table "steps" in %FILE%)";
}

void RecordCursorTest::reportsWhatIsMissingAndWhere()
{
    QFETCH(QString, fileKind);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, error);
    TempProgramDir dir;
    const QString path = dir.file(QStringLiteral("piano.mdb"));
    if (fileKind == QLatin1String("directory")) {
        // A directory named like the file: it exists, but it is not a file.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("piano.mdb")));
    } else if (fileKind == QLatin1String("empty")) {
        writeBytes(path, {});
    } else if (fileKind == QLatin1String("random")) {
        QRandomGenerator random(20260305);
        QByteArray bytes(4096, '\0');
        for (char& b : bytes)
            b = static_cast<char>(random.bounded(256));
        writeBytes(path, bytes);
    } else if (fileKind != QLatin1String("none")) {
        QCOMPARE(writeDatabase(path, stepsTable), QString());
        const QByteArray whole = readBytes(path);
        QVERIFY(whole.size() >= 8192); // the header page, then the table's own page
        if (fileKind == QLatin1String("first page"))
            writeBytes(path, whole.left(4096));
        else if (fileKind == QLatin1String("half header"))
            writeBytes(path, whole.left(50));
    }
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QByteArray bytesBefore = readBytes(path);
    // The placeholders are filled only now, once the fixture path exists.
    error.replace(QLatin1String("%FILE%"), nativeAbsolute(path));
    error.replace(QLatin1String("%DIR%"), QDir::toNativeSeparators(QFileInfo(dir.path()).absoluteFilePath()));

    RecordCursor cursor;
    openCursor(cursor, path, table);
    // setDataField is tried only after a successful Refresh, so exactly one of the two reports the
    // expected error.
    bool ok = cursor.Refresh();
    if (ok)
        ok = cursor.setDataField(column);
    QVERIFY(!ok);
    QCOMPARE(cursor.errorString(), error);

    // The window shows the message and goes on using the cursor, which reads as empty.
    QCOMPARE(cursor.text(), QString());
    // Moving must not fail or crash on a cursor that has no rows.
    cursor.MoveFirst();
    cursor.MoveNext();
    QCOMPARE(cursor.text(), QString());
    QVERIFY(!cursor.setDataField(column));
    // Trying again gives the same error text, so a refresh does not hide it.
    QVERIFY(!cursor.Refresh());
    QCOMPARE(cursor.errorString(), error);

    // Nothing is created or changed, not even a journal beside the file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
    // For "none" both sides are empty: still no file.
    QCOMPARE(readBytes(path), bytesBefore);
}

void RecordCursorTest::neverWritesTheFile()
{
    TempProgramDir dir;
    const QString path = dir.file(QStringLiteral("piano.mdb"));
    QCOMPARE(writeDatabase(path, stepsTable), QString());
    // An old time stamp, so that even a write within the same second would show.
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The new time is written through this handle only, and the file is closed at the closing
        // brace before anything is read.
        QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QByteArray bytesBefore = readBytes(path);

    RecordCursor left;
    RecordCursor right;
    openCursor(left, path, QStringLiteral("steps"));
    openCursor(right, path, QStringLiteral("steps"));
    QVERIFY(left.Refresh());
    QVERIFY(right.Refresh());
    QVERIFY(left.setDataField(QStringLiteral("0")));
    // A second cursor on the same file and table, bound to the other column.
    QVERIFY(right.setDataField(QStringLiteral("1")));
    QCOMPARE(readWholeColumn(left), QStringList({"5", "4", "3", "2"}));
    left.MoveFirst();
    // right moves to rowid 2, whose "1" is 1. left, back at row 1, reads 5.
    right.MoveNext();
    // Two cursors over one table keep their own rows.
    QCOMPARE(left.text(), QStringLiteral("5"));
    QCOMPARE(right.text(), QStringLiteral("1"));
    // A second Refresh on the same cursor is also a read-only step.
    QVERIFY(left.Refresh());

    QCOMPARE(readBytes(path), bytesBefore);
    // Compared in UTC, as the time was set in UTC.
    QCOMPARE(QFileInfo(path).lastModified().toUTC(), old);
    // Only the file itself: no journal, -wal or -shm beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"piano.mdb"});
}

QTEST_GUILESS_MAIN(RecordCursorTest)
#include "unit_recordcursor.moc"
