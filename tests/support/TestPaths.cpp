/*
 * Turns the two folders the build compiles into this file as macros into full paths of program
 * files and checkout files.
 */
#include "support/TestPaths.h"

#include <QDir>

QString TestPaths::programDir()
{
    return QStringLiteral(VELMORA_PROGRAM_DIR);
}

QString TestPaths::programFile(const QString& name)
{
    return QDir(programDir()).filePath(name);
}

QString TestPaths::sourceDir()
{
    return QStringLiteral(VELMORA_SOURCE_DIR);
}

QString TestPaths::sourceFile(const QString& relative)
{
    return QDir(sourceDir()).filePath(relative);
}
