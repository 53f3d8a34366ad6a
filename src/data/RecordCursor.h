#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// A read-only cursor over one table of the exercise database, as the exercise windows use it:
// one per hand, with the hand's finger label bound to one column. Refresh() reads the whole table
// (they are tiny) in stored order and closes the file again, so moving never touches the disk.
//
// Nothing here throws. A missing or unreadable file, a missing table or a missing column makes
// the operation return false and leaves a message in errorString() naming what is missing and
// where it was looked for; the cursor then reads as an empty table (isEOF() true, text() empty)
// until a later Refresh() succeeds. The file is opened read-only and is never created.
class RecordCursor {
public:
    void setDatabaseName(const QString& path) { m_databaseName = path; }
    QString DatabaseName() const { return m_databaseName; }
    void setRecordSource(const QString& table) { m_recordSource = table; }
    QString RecordSource() const { return m_recordSource; }

    // (Re)reads the table and puts the cursor on the first row. A column bound earlier stays
    // bound by name; if the new table lacks it, the table is still read, text() stays empty and
    // the result is false.
    bool Refresh();

    // Binds the column whose cell text() shows, by name; an empty name unbinds. False when the
    // table that was read has no such column (the name is kept, text() is empty).
    bool setDataField(const QString& column);
    QString DataField() const { return m_dataField; }

    void MoveFirst() { m_row = 0; }
    // Steps to the next row; past the last row isEOF() turns true and stays so until MoveFirst().
    void MoveNext();
    // The end test of the cursor (not named EOF, which is the C library's macro).
    bool isEOF() const { return m_row >= m_rows.size(); }

    // The bound column's cell in the current row, as text: a finger reads "3", the end mark "0",
    // anything else as stored. Empty past the last row, when nothing is bound or on an error.
    QString text() const;

    QString errorString() const { return m_error; }
    // Whether the last Refresh() read the table (even if the bound column was missing).
    bool isLoaded() const { return m_loaded; }

private:
    bool fail(const QString& message);
    QString describeFile() const;

    QString m_databaseName;
    QString m_recordSource;
    QString m_dataField;
    QString m_error;

    QStringList m_columns;
    std::vector<std::vector<QVariant>> m_rows;
    qsizetype m_column = -1;
    std::size_t m_row = 0;
    bool m_loaded = false;
};
