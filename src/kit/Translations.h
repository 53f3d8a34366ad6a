#pragma once

#include <QLocale>

// Puts the program's texts and Qt's own (standard buttons, file dialogs) into the language of
// `locale`, replacing whatever language was installed before. English needs nothing: the texts are
// written in it. Returns whether the program's own translation was found.
bool installTranslations(const QLocale& locale);

// The languages the program is translated into, besides English: "de", "fr", "ru".
QStringList translatedLanguages();

// The help file for the language installed last: the translated help beside `englishHelp`
// ("Velmora.hlp" -> "Velmora_de.hlp") where that file exists, else `englishHelp` itself.
QString localizedHelpPath(const QString& englishHelp);
