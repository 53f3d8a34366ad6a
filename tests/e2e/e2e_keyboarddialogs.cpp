// The piano's dialogs and the key disposition window, worked from the computer keyboard alone in
// the real program under a window manager: the Options items' mnemonics, Tab, the arrows, Enter
// and Esc, with the remembered choices read back from the program's own settings file.
#include "support/E2eProgram.h"

#include <QDir>
#include <QSettings>
#include <QtTest>

using namespace e2e;

namespace {

const QString kPort = QStringLiteral("Digital Piano:Digital Piano MIDI 1 24:0");

} // namespace

class KeyboardDialogs : public QObject, private Harness {
    Q_OBJECT
private slots:
    void initTestCase() { openDisplay(); }
    void cleanupTestCase() { restoreDisplay(); }
    void init();
    void cleanup() { stopProgram(); }

    void keyDispositionClosesWithEscOrEnter();
    void midiInputIsChosenWithArrowsTabAndEnter();
    void placeHandsTakesTheStandardPlacementByKeys();

private:
    QString settingsFile() const { return QDir(m_program->configPath()).filePath(QStringLiteral("velmora/piano.ini")); }
    QVariant remembered(const QString& key) const { return QSettings(settingsFile(), QSettings::IniFormat).value(key); }
};

void KeyboardDialogs::init()
{
    // A piano chosen earlier (away now: this machine has no ALSA sequencer) and a placement of
    // the black keys, so that a change by the dialogs shows in the file.
    m_keys->setNumLock(false);
    m_program = std::make_unique<Program>();
    {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("midi/system"), QStringLiteral("ALSA"));
        settings.setValue(QStringLiteral("midi/port"), kPort);
        settings.setValue(QStringLiteral("placement/left"), QStringLiteral("61 63 66 68 70"));
        settings.setValue(QStringLiteral("placement/right"), QStringLiteral("73 75 78 80 82"));
    }
    QString error;
    QVERIFY2(m_program->start(error), qPrintable(error));
}

void KeyboardDialogs::keyDispositionClosesWithEscOrEnter()
{
    const QString caption = QStringLiteral("Key disposition");
    // The random test shows it modal: a key left to it would block the program.
    for (const char* key : {"Escape", "Return"}) {
        QVERIFY(!openByMenu("h", {"k"}, caption).isEmpty());
        tap(QString::fromLatin1(key));
        QVERIFY2(waitForDialogGone(caption), key);
    }
    // The window takes its keys again.
    QVERIFY(startRun());
}

void KeyboardDialogs::midiInputIsChosenWithArrowsTabAndEnter()
{
    const QString caption = QStringLiteral("MIDI input");
    // The remembered piano is selected ("… (not connected)"); Up moves to None, Tab twice reaches
    // Cancel, and Enter there cancels.
    QVERIFY(!openByMenu("o", {"m"}, caption).isEmpty());
    tap("Up");
    tap("Tab");
    tap("Tab");
    tap("Return");
    QVERIFY(waitForDialogGone(caption));
    QCOMPARE(remembered(QStringLiteral("midi/port")).toString(), kPort);

    // Esc cancels too.
    QVERIFY(!openByMenu("o", {"m"}, caption).isEmpty());
    tap("Up");
    tap("Escape");
    QVERIFY(waitForDialogGone(caption));
    QCOMPARE(remembered(QStringLiteral("midi/port")).toString(), kPort);

    // Enter in the list is OK.
    QVERIFY(!openByMenu("o", {"m"}, caption).isEmpty());
    tap("Up");
    tap("Return");
    QVERIFY(waitForDialogGone(caption));
    QTRY_VERIFY(!remembered(QStringLiteral("midi/port")).isValid());
}

void KeyboardDialogs::placeHandsTakesTheStandardPlacementByKeys()
{
    const QString caption = QStringLiteral("Place hands");
    // Focus starts on Start again; Tab goes to Standard placement, Enter presses it and moves the
    // focus to OK, and Enter again keeps it.
    QVERIFY(!openByMenu("o", {"p"}, caption).isEmpty());
    tap("Tab");
    tap("Return");
    tap("Return");
    QVERIFY(waitForDialogGone(caption));
    QTRY_COMPARE(remembered(QStringLiteral("placement/left")).toString(), QStringLiteral("55 53 52 50 48"));
    QCOMPARE(remembered(QStringLiteral("placement/right")).toString(), QStringLiteral("60 62 64 65 67"));
    QCOMPARE(remembered(QStringLiteral("midi/port")).toString(), kPort);
}

QTEST_MAIN(KeyboardDialogs)
#include "e2e_keyboarddialogs.moc"
