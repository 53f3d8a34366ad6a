// The program in German, French and Russian: the translation sources complete and faithful to
// their placeholders, every window walked widget by widget (menus included) for English left
// on screen, the menus' mnemonics distinct in each language, and the help in the language.

#include "app/InfoWindows.h"
#include "kit/Translations.h"
#include "settings/ProgramFileNames.h"
#include "support/EveryWindow.h"
#include "support/TestPaths.h"
#include "support/WindowWalk.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>

namespace {

struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form
    bool finished = true;
};

// The messages of translations/velmora_<language>.ts, as lupdate wrote them.
QList<Message> readTs(const QString& language)
{
    QFile file(TestPaths::sourceFile(QStringLiteral("translations/velmora_%1.ts")).arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool inTranslation = false, dropped = false;
    QString text; // a translation's own text, not its plural forms'
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isCharacters() && inTranslation) {
            text += xml.text();
        } else if (xml.isEndElement() && name == QLatin1String("translation")) {
            inTranslation = false;
            if (message.translations.isEmpty())
                message.translations << text;
        } else if (xml.isEndElement() && name == QLatin1String("message")) {
            if (!dropped)
                messages << message;
        } else if (xml.isStartElement()) {
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message{context, {}, {}};
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                dropped = type == QLatin1String("obsolete") || type == QLatin1String("vanished");
                message.finished = type.isEmpty();
                inTranslation = true;
                text.clear();
            } else if (name == QLatin1String("numerusform")) {
                message.translations << xml.readElementText();
            }
        }
    }
    return messages;
}

// What a text must keep to work: its arguments (%1, %n, a progress bar's %v and %m), its links
// and the number of its lines.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression arg(QStringLiteral("%(?:[1-9]|n|v|m)|<a href=\"[^\"]*\">|\n"));
    QStringList found;
    for (auto it = arg.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

bool hasMnemonic(const QString& caption)
{
    return caption.contains(QRegularExpression(QStringLiteral("&[^&]"))) && !caption.contains(QStringLiteral("&&"));
}

QSet<QString> wordsOf(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    QSet<QString> words;
    for (auto it = word.globalMatch(asDrawn(text)); it.hasNext();)
        words.insert(it.next().captured().toLower());
    return words;
}

// The words only English has among the program's texts: those of the English sources that no
// translation into `language` uses itself ("Velmora", "MIDI", "OK" and "Test" are German too).
QSet<QString> englishOnlyWords(const QString& language)
{
    QSet<QString> english, translated;
    for (const QString& lang : translatedLanguages()) {
        for (const Message& m : readTs(lang))
            english.unite(wordsOf(m.source));
    }
    for (const Message& m : readTs(language)) {
        for (const QString& t : m.translations)
            translated.unite(wordsOf(t));
    }
    return english.subtract(translated);
}

// Which language each data row runs in; English leaves every translation out.
void addLanguageRows(bool withEnglish)
{
    QTest::addColumn<QString>("language");
    if (withEnglish)
        QTest::newRow("en") << QStringLiteral("en");
    for (const QString& language : translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The letter after a lone '&' in a caption, lower case; none when it has no mnemonic.
QChar mnemonic(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

// What a translated help must keep of the English: its anchors and links, its pictures, and the
// keys marked for the layout's names, in order.
QStringList helpSkeleton(const QString& html)
{
    static const QRegularExpression parts(
        QStringLiteral("<a name=\"[^\"]*\">|href=\"[^\"]*\"|<img src=\"[^\"]*\"|data-keycode=\"\\d+\"|<table|<pre>"));
    QStringList found;
    for (auto it = parts.globalMatch(html); it.hasNext();)
        found << it.next().captured();
    return found;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { installTranslations(QLocale::c()); }
    void everyMessageIsTranslatedFaithfully_data() { addLanguageRows(false); }
    void everyMessageIsTranslatedFaithfully();
    void theLanguageIsChosenFromTheLocale();
    void noWindowShowsEnglish_data() { addLanguageRows(true); }
    void noWindowShowsEnglish();
    void menusKeepTheirMnemonicsApart_data() { addLanguageRows(false); }
    void menusKeepTheirMnemonicsApart();
    void helpFollowsTheLanguage_data();
    void helpFollowsTheLanguage();
    void theResultsLogStaysEnglish_data() { addLanguageRows(false); }
    void theResultsLogStaysEnglish();
};

void TranslationsTest::everyMessageIsTranslatedFaithfully()
{
    QFETCH(QString, language);
    const QList<Message> messages = readTs(language);
    QVERIFY2(messages.size() > 100, "the translation sources cannot be read");
    const int forms = language == QLatin1String("ru") ? 3 : 2;
    QStringList problems;
    for (const Message& m : messages) {
        const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
        if (!m.finished || m.translations.contains(QString()))
            problems << where + QStringLiteral(" is not translated");
        else if (m.translations.size() > 1 && m.translations.size() != forms)
            problems << where + QStringLiteral(" has %1 plural forms, not %2").arg(m.translations.size()).arg(forms);
        for (const QString& t : m.translations) {
            if (m.finished && !t.isEmpty() && placeholders(t) != placeholders(m.source))
                problems << where + QStringLiteral(" -> \"%1\" changes its arguments, links or lines").arg(t);
            if (m.finished && !t.isEmpty() && hasMnemonic(m.source) != hasMnemonic(t))
                problems << where + QStringLiteral(" -> \"%1\" loses or adds a mnemonic").arg(t);
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TranslationsTest::theLanguageIsChosenFromTheLocale()
{
    struct Case {
        const char* locale;
        bool translated;
        const char* item; // the Test menu's "&Start"
    };
    const Case cases[] = {
        {"de_DE", true, "&Start"},   {"de_AT", true, "&Start"},     {"fr_FR", true, "&Démarrer"},
        {"fr_CA", true, "&Démarrer"}, {"ru_RU", true, "&Начать"},   {"en_GB", false, "&Start"},
        {"C", false, "&Start"},       {"pt_BR", false, "&Start"},
    };
    for (const Case& c : cases) {
        QCOMPARE(installTranslations(QLocale(QString::fromLatin1(c.locale))), c.translated);
        QCOMPARE(QObject::tr("&Start"), QString::fromUtf8(c.item));
        // Qt's own buttons follow the program's language; English where the program is English.
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        QCOMPARE(cancel == QLatin1String("Cancel"), !c.translated);
    }
    // Back to English, nothing of the last language left behind.
    installTranslations(QLocale::c());
    QCOMPARE(QObject::tr("&Reset"), QStringLiteral("&Reset"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void TranslationsTest::noWindowShowsEnglish()
{
    QFETCH(QString, language);
    const bool english = language == QLatin1String("en");
    QCOMPARE(installTranslations(QLocale(language)), !english);
    const QSet<QString> englishWords = englishOnlyWords(language);
    EveryWindow every;
    QStringList problems;
    int texts = 0;
    for (QWidget* window : every.all()) {
        QVERIFY2(EveryWindow::show(window), qPrintable(window->objectName()));
        for (const ShownText& shown : shownTexts(window)) {
            ++texts;
            QStringList found = QStringList(wordsOf(shown.text).intersect(englishWords).values());
            if (!found.isEmpty()) {
                found.sort();
                problems << QStringLiteral("%1: \"%2\" (%3)").arg(shown.where, shown.text, found.join(QStringLiteral(", ")));
            }
        }
        window->hide();
    }
    // The walk reaches the windows' texts at all: several hundred of them, and in English it finds
    // English in nearly every one.
    QVERIFY2(texts > 300, qPrintable(QString::number(texts)));
    if (english)
        QVERIFY2(problems.size() > texts / 2, qPrintable(QStringLiteral("%1 of %2").arg(problems.size()).arg(texts)));
    else
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TranslationsTest::menusKeepTheirMnemonicsApart()
{
    QFETCH(QString, language);
    QVERIFY(installTranslations(QLocale(language)));
    EveryWindow every;
    QStringList problems;
    for (QMainWindow* window : every.exerciseWindows()) {
        QList<QPair<QString, QList<QAction*>>> menus{{QStringLiteral("menu bar"), window->menuBar()->actions()}};
        for (const QMenu* menu : window->findChildren<QMenu*>())
            menus.append({menu->objectName(), menu->actions()});
        for (const auto& [menuName, actions] : menus) {
            std::map<QChar, QString> holder;
            for (const QAction* action : actions) {
                const QChar letter = mnemonic(action->text());
                if (letter.isNull())
                    continue;
                const auto [it, fresh] = holder.emplace(letter, action->objectName());
                if (!fresh)
                    problems << QStringLiteral("%1, %2: \"%3\" and \"%4\" both use '%5'")
                                    .arg(window->objectName(), menuName, it->second, action->objectName(), letter);
            }
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TranslationsTest::helpFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Velmora.hlp");
    for (const QString& language : translatedLanguages())
        QTest::newRow(qPrintable(language)) << language << QStringLiteral("Velmora_%1.hlp").arg(language);
}

void TranslationsTest::helpFollowsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    installTranslations(QLocale(language));
    // The program's own help files, as the build lays them out beside the program.
    AppFixture app;
    for (const QString& name : {QStringLiteral("Velmora.hlp"), QStringLiteral("Velmora_de.hlp"),
                                QStringLiteral("Velmora_fr.hlp"), QStringLiteral("Velmora_ru.hlp")})
        QVERIFY2(QFile::copy(TestPaths::programFile(name), app.dir.file(name)), qPrintable(name));
    InfoWindows info(app.context);
    info.showHelp();
    QCOMPARE(app.help.files, QStringList{app.dir.file(file)});
    // The help is in that language: its title is the viewer's, translated.
    QFile help(app.dir.file(file));
    QVERIFY(help.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(help.readAll());
    const QString title = QCoreApplication::translate("HelpViewer", "Velmora Help");
    QVERIFY2(text.contains(QStringLiteral("<title>") + title + QStringLiteral("</title>")), qPrintable(title));

    // The same help as the English one: its topics, links, pictures and the keys the layout names.
    if (language != QLatin1String("en")) {
        QFile english(app.dir.file(QStringLiteral("Velmora.hlp")));
        QVERIFY(english.open(QIODevice::ReadOnly));
        QCOMPARE(helpSkeleton(text), helpSkeleton(QString::fromUtf8(english.readAll())));
    }

    // A translation's help missing: the English one, never nothing.
    if (language != QLatin1String("en")) {
        QVERIFY(QFile::remove(app.dir.file(file)));
        app.help.files.clear();
        info.showHelp();
        QCOMPARE(app.help.files, QStringList{app.dir.file(QStringLiteral("Velmora.hlp"))});
    }
}

void TranslationsTest::theResultsLogStaysEnglish()
{
    QFETCH(QString, language);
    QVERIFY(installTranslations(QLocale(language)));
    EveryWindow every;
    // An empty name is "Anonymous", in English: it is the log's word.
    auto* name = qobject_cast<NameDialog*>(every.exercises->nameDialog());
    QVERIFY(name);
    name->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    QCOMPARE(every.app.settings.UserName, QStringLiteral("Anonymous"));

    // A random test and a Hanon exercise played to their end, each finger as shown.
    for (ExerciseWindow* window : {static_cast<ExerciseWindow*>(&every.exercises->random()),
                                   static_cast<ExerciseWindow*>(&every.exercises->sequential())}) {
        QVERIFY(EveryWindow::show(window));
        const QByteArray before = every.app.logBytes();
        const auto ended = [&] {
            const QByteArray now = every.app.logBytes();
            return now.size() > before.size() && now.endsWith("  points\r\n\r\n");
        };
        for (int answer = 0; answer < 200 && !ended(); ++answer) {
            for (const auto& [side, label] : {std::pair{Side::Left, "Label1"}, std::pair{Side::Right, "Label2"}}) {
                const int finger = window->findChild<QLabel*>(QLatin1String(label))->text().toInt();
                window->fingerPlayed(Finger{side, finger >= 1 && finger <= 5 ? finger : 1}, std::nullopt, 0);
            }
        }
        QVERIFY2(ended(), qPrintable(window->objectName()));
        window->hide();
    }
    const QString log = QString::fromUtf8(every.app.logBytes());
    static const QRegularExpression entry(QStringLiteral(
        "\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\r\nAnonymous\r\nRandom 20 tasks\r\n\\d+  points\r\n\r\n"));
    QVERIFY2(log.contains(entry), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("left hand sequence1 ")) && log.contains(QStringLiteral("+ last task points diference\r\n"))
                 && log.contains(QStringLiteral("\r\nSequential 8 sequences\r\n")),
             qPrintable(log));
    // Not a letter of the language's own script or accents: the log is all ASCII.
    for (const QChar c : log)
        QVERIFY2(c.unicode() < 128, qPrintable(log));
}

QTEST_MAIN(TranslationsTest)
#include "widget_translations.moc"
