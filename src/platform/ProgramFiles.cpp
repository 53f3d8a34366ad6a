/*
 * Resolves file names to full native paths in one directory, the executable's for ofApplication,
 * trying the exact name before a case-insensitive scan.
 */
#include "platform/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

ProgramFiles::ProgramFiles(QString directory) : m_directory(std::move(directory)) {}

ProgramFiles ProgramFiles::ofApplication()
{
    return ProgramFiles(QCoreApplication::applicationDirPath());
}

QString ProgramFiles::path(const QString& fileName) const
{
    const QDir dir(m_directory);
    if (QFileInfo::exists(dir.filePath(fileName)))
        return QDir::toNativeSeparators(dir.filePath(fileName));
    // Hidden and system files are listed too, so the case-insensitive scan can match them; the
    // first matching entry wins.
    const QStringList entries = dir.entryList(QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return QDir::toNativeSeparators(dir.filePath(entry));
    }
    return QDir::toNativeSeparators(dir.filePath(fileName));
}
