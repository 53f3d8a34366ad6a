#include "data/RecordCursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>

namespace {

struct TableContents {
    QStringList columns;
    std::vector<std::vector<QVariant>> rows;
    bool tableFound = false;
    QString readError; // set when SQLite could not read the file or the table
};

QString sqlErrorText(const QSqlError& error)
{
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.text().trimmed() : text;
}

// An SQL identifier in double quotes, inner quotes doubled.
QString quotedIdentifier(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

TableContents readTable(QSqlDatabase& db, const QString& table)
{
    TableContents contents;
    if (!db.open()) {
        contents.readError = sqlErrorText(db.lastError());
        return contents;
    }
    // The name must be a table of this file before it goes into SQL; the stored spelling is used.
    QSqlQuery find(db);
    // A file that is no database (or a damaged one) fails here already, at the first statement.
    if (!find.prepare(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"))) {
        contents.readError = sqlErrorText(find.lastError());
        return contents;
    }
    find.addBindValue(table);
    if (!find.exec()) {
        contents.readError = sqlErrorText(find.lastError());
        return contents;
    }
    if (!find.next()) {
        if (find.lastError().isValid())
            contents.readError = sqlErrorText(find.lastError());
        return contents;
    }
    contents.tableFound = true;
    const QString storedName = find.value(0).toString();
    find.finish();

    QSqlQuery rows(db);
    rows.setForwardOnly(true);
    if (!rows.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(quotedIdentifier(storedName)))) {
        contents.readError = sqlErrorText(rows.lastError());
        return contents;
    }
    const QSqlRecord record = rows.record();
    for (int i = 0; i < record.count(); ++i)
        contents.columns << record.fieldName(i);
    while (rows.next()) {
        std::vector<QVariant> row;
        row.reserve(static_cast<std::size_t>(record.count()));
        for (int i = 0; i < record.count(); ++i)
            row.push_back(rows.value(i));
        contents.rows.push_back(std::move(row));
    }
    // A damaged page can turn up in the middle of the table.
    if (rows.lastError().isValid())
        contents.readError = sqlErrorText(rows.lastError());
    return contents;
}

QString nextConnectionName()
{
    static std::atomic<quint64> counter{0};
    return QStringLiteral("velmora-recordcursor-%1").arg(counter.fetch_add(1));
}

} // namespace

bool RecordCursor::fail(const QString& message)
{
    m_error = message;
    return false;
}

QString RecordCursor::describeFile() const
{
    return QDir::toNativeSeparators(QFileInfo(m_databaseName).absoluteFilePath());
}

bool RecordCursor::Refresh()
{
    m_loaded = false;
    m_columns.clear();
    m_rows.clear();
    m_column = -1;
    m_row = 0;
    m_error.clear();

    if (m_databaseName.isEmpty())
        return fail(QCoreApplication::translate("RecordCursor", "No database file is set to read table \"%1\" from").arg(m_recordSource));
    const QFileInfo info(m_databaseName);
    const QString where = QDir::toNativeSeparators(info.absolutePath());
    // Checked here because SQLite would report a missing file only vaguely, and a directory or
    // an empty file (which SQLite takes for an empty database) deserve a plain message too.
    if (!info.exists())
        return fail(QCoreApplication::translate("RecordCursor", "Database file \"%1\" is missing from %2").arg(info.fileName(), where));
    if (!info.isFile())
        return fail(QCoreApplication::translate("RecordCursor", "%1 is not a database file").arg(describeFile()));
    if (info.size() == 0)
        return fail(QCoreApplication::translate("RecordCursor", "Database file %1 is empty").arg(describeFile()));
    if (m_recordSource.isEmpty())
        return fail(QCoreApplication::translate("RecordCursor", "No table is set to read from %1").arg(describeFile()));

    const QString connection = nextConnectionName();
    TableContents contents;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        if (!db.isValid()) {
            contents.readError = QStringLiteral("the SQLite driver of Qt SQL is not available");
        } else {
            db.setDatabaseName(info.absoluteFilePath());
            // Read-only: SQLite neither creates the file nor writes a byte of it.
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            contents = readTable(db, m_recordSource);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);

    if (!contents.readError.isEmpty())
        return fail(QCoreApplication::translate("RecordCursor", "Database file %1 cannot be read: %2").arg(describeFile(), contents.readError));
    if (!contents.tableFound)
        return fail(QCoreApplication::translate("RecordCursor", "Table \"%1\" is missing from %2").arg(m_recordSource, describeFile()));

    m_columns = std::move(contents.columns);
    m_rows = std::move(contents.rows);
    m_loaded = true;
    return m_dataField.isEmpty() || setDataField(m_dataField);
}

bool RecordCursor::setDataField(const QString& column)
{
    m_dataField = column;
    m_column = -1;
    if (column.isEmpty()) {
        m_error.clear();
        return true;
    }
    if (!m_loaded) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("Column \"%1\" cannot be bound: table \"%2\" has not been read from %3")
                          .arg(column, m_recordSource, describeFile());
        return false;
    }
    // SQLite matches column names without regard to case; so does the binding.
    for (qsizetype i = 0; i < m_columns.size() && m_column < 0; ++i) {
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0)
            m_column = i;
    }
    if (m_column < 0)
        return fail(QCoreApplication::translate("RecordCursor", "Column \"%1\" is missing from table \"%2\" in %3")
                        .arg(column, m_recordSource, describeFile()));
    m_error.clear();
    return true;
}

void RecordCursor::MoveNext()
{
    if (!isEOF())
        ++m_row;
}

QString RecordCursor::text() const
{
    if (m_column < 0 || isEOF())
        return {};
    return m_rows[m_row][static_cast<std::size_t>(m_column)].toString();
}
