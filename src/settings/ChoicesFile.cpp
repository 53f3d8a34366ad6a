#include "settings/ChoicesFile.h"

#include <QDir>

ChoicesFile::ChoicesFile(std::unique_ptr<QSettings> settings)
    : m_settings(std::move(settings)), m_failed(m_settings->status() == QSettings::AccessError)
{
}

std::unique_ptr<QSettings> ChoicesFile::userFile(const QString& name)
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("velmora"), name);
}

QVariant ChoicesFile::value(const QString& key, const QVariant& fallback) const
{
    const auto chosen = m_chosen.constFind(key);
    if (chosen == m_chosen.cend())
        return m_settings->value(key, fallback);
    return chosen->isValid() ? *chosen : fallback;
}

bool ChoicesFile::contains(const QString& key) const
{
    const auto chosen = m_chosen.constFind(key);
    return chosen == m_chosen.cend() ? m_settings->contains(key) : chosen->isValid();
}

QString ChoicesFile::fileName() const
{
    return QDir::toNativeSeparators(m_settings->fileName());
}

QString ChoicesFile::store(const QString& what, const Values& values)
{
    for (const auto& [key, value] : values)
        m_chosen.insert(key, value);
    Values written = values;
    if (m_failed) {
        // QSettings keeps its first error for good (reading the file counts too): a fresh one,
        // made now rather than while the cause may still be there, judges this write on its own.
        // It reads the file as it is, so every choice of this session goes in again.
        m_settings = std::make_unique<QSettings>(m_settings->fileName(), m_settings->format());
        written.clear();
        for (auto it = m_chosen.cbegin(); it != m_chosen.cend(); ++it)
            written.append({it.key(), it.value()});
        m_failed = false;
    }
    for (const auto& [key, value] : written) {
        if (value.isValid())
            m_settings->setValue(key, value);
        else
            m_settings->remove(key);
    }
    m_settings->sync();
    // Only a file that cannot be written or read is told; a FormatError comes from parsing a
    // hand-edited file, not from writing.
    if (m_settings->status() != QSettings::AccessError)
        return {};
    m_failed = true;
    return tr("%1 you chose holds until Velmora is closed, but it could not be remembered for the "
              "next start: the file\n\"%2\"\ncannot be written. Check that it and its folder are "
              "yours and not read-only.")
        .arg(what, fileName());
}
