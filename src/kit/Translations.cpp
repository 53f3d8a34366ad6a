#include "kit/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

struct Installed {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    QString language; // empty for English
};

Installed& installed()
{
    static Installed state;
    return state;
}

void remove(std::unique_ptr<QTranslator>& translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

} // namespace

QStringList translatedLanguages()
{
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("ru")};
}

bool installTranslations(const QLocale& locale)
{
    Installed& state = installed();
    remove(state.own);
    remove(state.qt);
    state.language.clear();

    // The compiled translations are resources of this library (":/i18n/velmora_de.qm"); load()
    // walks the locale's languages in the user's order (LANGUAGE, then LC_MESSAGES / LANG).
    auto own = std::make_unique<QTranslator>();
    if (!own->load(locale, QStringLiteral("velmora"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        return false;
    state.language = own->language().section(QLatin1Char('_'), 0, 0);
    QCoreApplication::installTranslator(own.get());
    state.own = std::move(own);

    // Qt's own words from the system's Qt translations, in the language chosen for the program's
    // words, so a dialog never mixes two languages. Missing (the package not installed) they stay
    // English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(state.language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        state.qt = std::move(qt);
    }
    return true;
}

QString localizedHelpPath(const QString& englishHelp)
{
    const QString& language = installed().language;
    if (language.isEmpty())
        return englishHelp;
    const QFileInfo english(englishHelp);
    const QString translated =
        english.dir().filePath(english.completeBaseName() + QLatin1Char('_') + language + QLatin1Char('.') + english.suffix());
    const QFileInfo info(translated);
    return info.isFile() && info.size() > 0 ? translated : englishHelp;
}
