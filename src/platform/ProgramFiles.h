#pragma once

#include <QString>

// The program directory: the files the program reads lie here, and the results log is written here.
class ProgramFiles {
public:
    explicit ProgramFiles(QString directory);

    // The directory of the running executable.
    static ProgramFiles ofApplication();

    QString directory() const { return m_directory; }

    // Full path of a file of the program directory. Names are matched without regard to case,
    // because the program names one file in different cases ("XYL.WAV" and "xyl.wav"); when no
    // file matches, the name is used as given, so a file created later gets that name.
    QString path(const QString& fileName) const;

private:
    QString m_directory;
};
