/*
 * Checks the shipped exercise database twice over: once with plain Qt SQL and once through
 * RecordCursor, the way the exercise windows read it. The shape test expects five tables, columns
 * named by index and fixed row counts, and both readers must agree. The Hanon test splits each
 * list text from exerciseListTexts into a name and two eight-finger groups, and expects each
 * hand's table to hold those fingers followed by two 0 end marks. The memory test walks every
 * column of mem3, mem4 and mem5. initTestCase must pass first, since every test opens the same
 * file.
 */
#include "data/RecordCursor.h"
#include "cores/sequential/ExerciseCatalogue.h"
#include "support/TestPaths.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// Checks the exercise database the build made beside the program, the very file users get.
class DatabaseTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void holdsExactlyTheFiveTablesWithIndexNamedColumns_data();
    void holdsExactlyTheFiveTablesWithIndexNamedColumns();
    void hanonColumnsPlayTheirListTextThenTheEndMark_data();
    void hanonColumnsPlayTheirListTextThenTheEndMark();
    void memoryPatternsAreDistinctAndNeverRepeatAFinger_data();
    void memoryPatternsAreDistinctAndNeverRepeatAFinger();
};

namespace {

// Shared by every test and checked for existence once in initTestCase.
const QString databasePath = TestPaths::programFile(QStringLiteral("piano.mdb"));

// One list text taken apart: the exercise name, the left group read against table Levavezbe and
// the right group against Desnavezbe. An empty name means the text did not parse.
struct ListItem {
    QString name;
    QStringList left;
    QStringList right;
};

// The list text is display only, but its two groups are the fingers the tables must hold.
ListItem parseListText(const QString& text)
{
    // Static, so the pattern is compiled once. The length and the position of the first
    // parenthesis are checked on top of it: a name padded to 10 characters, "(" at index 10, a
    // 17-character group, five spaces and a second 17-character group make 10 + 17 + 5 + 17 = 49.
    static const QRegularExpression shape(
        QStringLiteral("^(\\S+) +\\(([1-5](?:,[1-5]){7})\\)     \\(([1-5](?:,[1-5]){7})\\)$"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch() || text.size() != 49 || text.indexOf(QLatin1Char('(')) != 10)
        return {};
    return {m.captured(1), m.captured(2).split(QLatin1Char(',')), m.captured(3).split(QLatin1Char(','))};
}

// The column as the exercise windows see it: the bound text from row 1 until the cursor passes
// the last row.
QStringList readWholeColumn(RecordCursor& cursor)
{
    // MoveFirst rewinds first, so the result does not depend on where earlier reads left the
    // cursor. Every row is taken, an end mark included.
    QStringList cells;
    for (cursor.MoveFirst(); !cursor.isEOF(); cursor.MoveNext())
        cells << cursor.text();
    return cells;
}

// For example, count 3 gives "0", "1", "2": the column names the tables must have and the cursor
// binds by.
QStringList numberedColumns(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QString::number(i);
    return names;
}

} // namespace

void DatabaseTest::initTestCase()
{
    // A failure in initTestCase stops the whole test case, so a missing file is reported once
    // instead of as a failure in every test.
    QVERIFY2(QFileInfo(databasePath).isFile(),
             qPrintable(databasePath + QStringLiteral(" is missing: build the velmora_data target")));
}

void DatabaseTest::holdsExactlyTheFiveTablesWithIndexNamedColumns_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("left hand exercises") << "Levavezbe" << 20 << 10;
    QTest::newRow("right hand exercises") << "Desnavezbe" << 20 << 10;
    // For the mem tables, the row count is the number of notes per pattern and the column count is
    // the number of patterns.
    QTest::newRow("3 notes") << "mem3" << 59 << 3;
    QTest::newRow("4 notes") << "mem4" << 80 << 4;
    QTest::newRow("5 notes") << "mem5" << 58 << 5;
}

void DatabaseTest::holdsExactlyTheFiveTablesWithIndexNamedColumns()
{
    QFETCH(QString, table);
    QFETCH(int, columns);
    QFETCH(int, rows);

    // Cross-check with plain Qt SQL, independent of the cursor.
    QStringList tables;
    QStringList columnNames;
    // -1 stays if the count query never runs, so it cannot pass for a real count by chance.
    int rowCount = -1;
    {
        // The handle lives only inside these braces, so it is destroyed before removeDatabase.
        // Otherwise Qt warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(databasePath);
        // Read-only, so this check cannot change the file it is testing.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY(db.open());
        tables = db.tables(QSql::Tables);
        QSqlQuery info(db);
        info.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"));
        info.addBindValue(table);
        QVERIFY(info.exec());
        while (info.next())
            columnNames << info.value(0).toString();
        QSqlQuery count(db);
        // The table name comes from the test data, not from users, and is pasted in double quotes.
        QVERIFY(count.exec(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)));
        QVERIFY(count.next());
        rowCount = count.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));

    // db.tables gives no set order, so both lists are compared sorted.
    tables.sort();
    QCOMPARE(tables, QStringList({"Desnavezbe", "Levavezbe", "mem3", "mem4", "mem5"}));
    QCOMPARE(columnNames, numberedColumns(columns));
    QCOMPARE(rowCount, rows);

    RecordCursor cursor;
    cursor.setDatabaseName(databasePath);
    cursor.setRecordSource(table);
    QVERIFY2(cursor.Refresh(), qPrintable(cursor.errorString()));
    // Binding the last index-named column must work and binding one past it must fail, so the
    // column count also holds for the cursor. For example, Levavezbe binds "19" but not "20".
    QVERIFY(cursor.setDataField(QString::number(columns - 1)));
    // The cursor must reach EOF after exactly as many cells as SQL counts rows.
    QCOMPARE(readWholeColumn(cursor).size(), rows);
    QVERIFY(!cursor.setDataField(QString::number(columns)));
}

void DatabaseTest::hanonColumnsPlayTheirListTextThenTheEndMark_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("listText");
    const QStringList& texts = exerciseListTexts();
    QCOMPARE(texts.size(), 20);
    for (int i = 0; i < texts.size(); ++i)
        QTest::newRow(qPrintable(texts[i].left(10).trimmed())) << i << texts[i];
}

void DatabaseTest::hanonColumnsPlayTheirListTextThenTheEndMark()
{
    QFETCH(int, index);
    QFETCH(QString, listText);
    const ListItem item = parseListText(listText);
    QVERIFY2(!item.name.isEmpty(), qPrintable(QStringLiteral("not a list text: \"%1\"").arg(listText)));
    // Column i holds exercise i + 1: index 0 must parse as Hanon1.
    QCOMPARE(item.name, QStringLiteral("Hanon%1").arg(index + 1));

    // 8 fingers plus these 2 marks make the 10 rows the shape test expects.
    const QStringList endMarks = {QStringLiteral("0"), QStringLiteral("0")};
    for (const auto& [table, fingers] : {std::pair{QStringLiteral("Levavezbe"), item.left},
                                         std::pair{QStringLiteral("Desnavezbe"), item.right}}) {
        RecordCursor cursor;
        cursor.setDatabaseName(databasePath);
        cursor.setRecordSource(table);
        QVERIFY2(cursor.Refresh(), qPrintable(cursor.errorString()));
        QVERIFY2(cursor.setDataField(QString::number(index)), qPrintable(cursor.errorString()));
        QCOMPARE(readWholeColumn(cursor), fingers + endMarks);
    }
}

void DatabaseTest::memoryPatternsAreDistinctAndNeverRepeatAFinger_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("patterns");
    QTest::addColumn<int>("notes");
    QTest::newRow("mem3") << "mem3" << 59 << 3;
    QTest::newRow("mem4") << "mem4" << 80 << 4;
    QTest::newRow("mem5") << "mem5" << 58 << 5;
}

void DatabaseTest::memoryPatternsAreDistinctAndNeverRepeatAFinger()
{
    QFETCH(QString, table);
    QFETCH(int, patterns);
    QFETCH(int, notes);

    RecordCursor cursor;
    cursor.setDatabaseName(databasePath);
    cursor.setRecordSource(table);
    QVERIFY2(cursor.Refresh(), qPrintable(cursor.errorString()));
    QSet<QString> seen;
    for (int column = 0; column < patterns; ++column) {
        QVERIFY2(cursor.setDataField(QString::number(column)), qPrintable(cursor.errorString()));
        const QStringList pattern = readWholeColumn(cursor);
        const QString where = QStringLiteral("%1 column %2: %3").arg(table).arg(column).arg(pattern.join(u' '));
        // Every pattern fills its column: no end mark, exactly as many notes as the table's name says.
        QVERIFY2(pattern.size() == notes, qPrintable(where));
        for (int i = 0; i < pattern.size(); ++i) {
            bool isNumber = false;
            // toInt with a flag rejects text such as "L" or "2.5", which the range check alone
            // would read as 0 or fail silently.
            const int finger = pattern[i].toInt(&isNumber);
            QVERIFY2(isNumber && finger >= 1 && finger <= 5, qPrintable(where));
            // Only neighbours are compared: "1 2 1" passes, "1 1 2" fails.
            QVERIFY2(i == 0 || pattern[i] != pattern[i - 1], qPrintable(where));
        }
        // Patterns are compared as space-joined strings, so mem4's 80 columns must give 80
        // different strings.
        QVERIFY2(!seen.contains(pattern.join(u' ')), qPrintable(where + QStringLiteral(" appears twice")));
        seen.insert(pattern.join(u' '));
    }
}

QTEST_GUILESS_MAIN(DatabaseTest)
#include "unit_database.moc"
