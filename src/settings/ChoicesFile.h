#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>

// A file of the pianist's remembered choices in the desktop's config folder (piano.ini,
// practice.ini). QSettings writes nothing until it syncs and then fails without a word, so every
// choice is written here at once and a file that cannot be written is told, naming it. A choice
// that could not be written still holds until the program closes (it is read back from here), and
// goes to the file with the next choice once the file can be written.
class ChoicesFile {
    Q_DECLARE_TR_FUNCTIONS(ChoicesFile)
public:
    explicit ChoicesFile(std::unique_ptr<QSettings> settings);
    // The user's own file of that name: "piano" is ~/.config/velmora/piano.ini.
    static std::unique_ptr<QSettings> userFile(const QString& name);

    // This session's choice where there is one, else the file's.
    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    bool contains(const QString& key) const;
    QString fileName() const;

    // Keys and their values; an invalid value removes the key.
    using Values = QList<std::pair<QString, QVariant>>;
    // Takes the values and writes the file. Empty when they were written; otherwise the message
    // for the user: `what` ("The MIDI input") holds until Velmora is closed, the file named.
    QString store(const QString& what, const Values& values);

private:
    std::unique_ptr<QSettings> m_settings;
    // Every choice of this session, written or not: after a failed write the file may hold none.
    QMap<QString, QVariant> m_chosen;
    // The file could not be read or the last write failed: the next write starts afresh.
    bool m_failed = false;
};
