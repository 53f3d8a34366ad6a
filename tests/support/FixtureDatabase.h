#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>

#include <map>
#include <vector>

// A small exercise database for a test: each table is a list of columns, each column its cells
// from the first row down (shorter columns are padded with 0, as the real file is).
using FixtureTable = std::vector<std::vector<QString>>;

inline bool writeFixtureDatabase(const QString& path, const std::map<QString, FixtureTable>& tables)
{
    const QString name = QUuid::createUuid().toString();
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        for (const auto& [table, columns] : tables) {
            if (!ok)
                break;
            QStringList names;
            std::size_t rows = 0;
            for (std::size_t c = 0; c < columns.size(); ++c) {
                names << QStringLiteral("\"%1\"").arg(c);
                rows = std::max(rows, columns[c].size());
            }
            QSqlQuery query(db);
            ok = query.exec(QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(table, names.join(QLatin1Char(','))));
            for (std::size_t r = 0; ok && r < rows; ++r) {
                QStringList cells;
                for (const auto& column : columns)
                    cells << (r < column.size() ? column[r] : QStringLiteral("0"));
                ok = query.exec(QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(table, cells.join(QLatin1Char(','))));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}
