/*
 * Qt Test suite for the program's information windows: the key-layout picture, the About box, the
 * system information button and the help viewer. Each test gets a fresh AppFixture and
 * ExerciseWindows from init, drives the exercise windows through their menu actions and keys, and
 * reads back what InfoWindows and HelpViewerOpener hold. Results are checked against the fixture's
 * recorded lists of played sounds, launcher calls and help files, and against live widgets.
 * Cleanup destroys both objects and then requires that no key-layout, About or help window is
 * still visible. The system information tests are built only off Windows, where an executable
 * placed on PATH stands for the tool.
 */
#include "windows/info/AboutDialog.h"
#include "windows/info/HelpViewer.h"
#include "app/InfoWindows.h"
#include "windows/info/KeyLayoutWindow.h"
#include "windows/memory/MemoryWindow.h"
#include "windows/random/RandomWindow.h"
#include "windows/sequential/ChoosePracticeDialog.h" // SequentialWindow.h needs it complete
#include "windows/sequential/SequentialWindow.h"
#include "support/AppFixture.h"
#include "support/WidgetText.h"
#include "app/ExerciseWindows.h"
#include "support/TestPaths.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

namespace {

// Counts visible top-level widgets with the given object name. Tests use it to prove a window
// exists once, and cleanup uses it to prove none is left; a hidden window with the name adds
// nothing.
int visibleTopLevels(const char* objectName)
{
    int count = 0;
    // The bool adds as 0 or 1.
    for (QWidget* w : QApplication::topLevelWidgets())
        count += w->isVisible() && w->objectName() == QLatin1String(objectName);
    return count;
}

#ifndef Q_OS_WIN
// A stand-in for a system information tool, in a directory to put on the search path.
void addSystemInfoTool(const TempProgramDir& bin)
{
    // Only the file's name and its being executable matter to the search; the script body just
    // starts a shell and ends.
    const QString tool = bin.file(QStringLiteral("gnome-system-monitor"));
    QVERIFY(writeFile(tool, "#!/bin/sh\n"));
    // Owner-only permissions with the execute bit, so a PATH lookup accepts the file. A failing
    // QVERIFY here records the failure but returns only from this helper.
    QVERIFY(QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}
#endif

// The image names of a document, in order.
QStringList imageNames(const QTextDocument* document)
{
    // Walks every block and every fragment in document order. A fragment whose character format is
    // an image format is an inline image, and its format name is the image source; duplicates are
    // kept.
    QStringList names;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                names << format.toImageFormat().name();
        }
    }
    return names;
}

} // namespace

// Tests share the fixture and windows rebuilt for each test by init, so no window state carries
// from one test to the next.
class InfoWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void keyLayoutIsModalFromTheRandomTest();
    void keyLayoutIsOneModelessWindowFromTheOtherWindows_data();
    void keyLayoutIsOneModelessWindowFromTheOtherWindows();
    void keyLayoutShowsThePictureAndCaption();

    void aboutShowsTitleVersionAndTexts();
    void aboutIsOneModelessBoxForAllWindows();
    void aboutClosesWith_data();
    void aboutClosesWith();
#ifndef Q_OS_WIN
    void systemInfoUnavailableIsSaidInAMessage();
    void systemInfoStartsAToolFromTheSearchPath();
#endif

    void contentsAndF1OpenTheProgramsHelpFile_data();
    void contentsAndF1OpenTheProgramsHelpFile();
    void viewerShowsTheFileAtItsDefaultTopicOnce();
    void missingOrEmptyHelpShowsNothing_data();
    void missingOrEmptyHelpShowsNothing();
    void shippedHelpShowsTheKeyPicture();

private:
    // Maps a window object name to the exercise window; any name other than the sequential or
    // memory one gives the random window.
    ExerciseWindow* window(const QString& name);
    // Shows and activates the window. A timeout only warns, so the test's own later checks report
    // the failure.
    ExerciseWindow* shown(const QString& name);

    // Holds the program directory, context and recorders that the windows are built from; reset
    // after the windows.
    std::unique_ptr<AppFixture> m_app;
    std::unique_ptr<ExerciseWindows> m_windows;
};

void InfoWindowsTest::init()
{
    m_app = std::make_unique<AppFixture>();
    // The sequential and memory windows open the exercise database as they load.
    QVERIFY(QFile::copy(TestPaths::programFile(QStringLiteral("piano.mdb")), m_app->dir.file(QStringLiteral("piano.mdb"))));
    // Built after the copy, so the windows find the database in the fixture directory when they
    // load.
    m_windows = std::make_unique<ExerciseWindows>(m_app->context);
}

void InfoWindowsTest::cleanup()
{
    // Windows go first because they were created from m_app->context.
    m_windows.reset();
    m_app.reset();
    // Checked after destruction, so any of the three windows that a test left open or orphaned
    // fails that test here.
    QCOMPARE(visibleTopLevels("Form2") + visibleTopLevels("frmAbout") + visibleTopLevels("helpViewer"), 0);
}

ExerciseWindow* InfoWindowsTest::window(const QString& name)
{
    if (name == QLatin1String("FormSeq"))
        return &m_windows->sequential();
    if (name == QLatin1String("FormMemory"))
        return &m_windows->memory();
    return &m_windows->random();
}

ExerciseWindow* InfoWindowsTest::shown(const QString& name)
{
    ExerciseWindow* w = window(name);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("%s did not become active", qPrintable(name));
    return w;
}

void InfoWindowsTest::keyLayoutIsModalFromTheRandomTest()
{
    ExerciseWindow* rand = shown(QStringLiteral("FormRand"));
    InfoWindows& info = m_windows->info();
    bool checked = false;
    // A modal window keeps trigger() from returning, so the zero timer fires from inside the
    // nested event loop. It checks the window and closes it, letting trigger() return; a QVERIFY
    // failure here leaves only the lambda.
    QTimer::singleShot(0, this, [&] {
        KeyLayoutWindow* form2 = info.keyLayout();
        QVERIFY(form2);
        checked = true;
        // The random test takes no input until the window is closed.
        QCOMPARE(QApplication::activeModalWidget(), form2);
        QVERIFY(form2->isModal());
        QCOMPARE(form2->windowModality(), Qt::ApplicationModal);
        QVERIFY(form2->isVisible());
        form2->close(); // the close box
    });
    menuAction(rand, "mnuRaspored")->trigger();
    // Proves the lambda ran while the window was open; had the window been modeless, trigger()
    // would have returned before the timer fired.
    QVERIFY(checked);
    // Destroyed by its close box: the next command makes a new one.
    QTRY_VERIFY(!info.keyLayout());
}

void InfoWindowsTest::keyLayoutIsOneModelessWindowFromTheOtherWindows_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("sequential") << QStringLiteral("FormSeq");
    QTest::newRow("memory") << QStringLiteral("FormMemory");
}

void InfoWindowsTest::keyLayoutIsOneModelessWindowFromTheOtherWindows()
{
    QFETCH(QString, name);
    ExerciseWindow* w = shown(name);
    InfoWindows& info = m_windows->info();

    menuAction(w, "mnuRaspored")->trigger(); // returns at once: modeless
    // QPointer becomes null once the window is deleted, which the end of the test waits for.
    QPointer<KeyLayoutWindow> form2 = info.keyLayout();
    QVERIFY(form2);
    QVERIFY(form2->isVisible());
    QVERIFY(!form2->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The new window takes the focus away from the exercise window.
    QVERIFY(QTest::qWaitForWindowActive(form2));

    // The exercise window is used again, and takes its keys with the picture open beside it.
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), w);
    QTest::keyClick(w, Qt::Key_Delete);
    // Exactly one sound proves the key reached the exercise while the picture stayed open.
    QCOMPARE(m_app->sound.played.size(), 1);
    // A second command brings the same window to the front.
    menuAction(w, "mnuRaspored")->trigger();
    QCOMPARE(info.keyLayout(), form2.data());
    QTRY_COMPARE(QApplication::activeWindow(), form2.data());
    // The repeated command raised the existing window rather than adding one.
    QCOMPARE(visibleTopLevels("Form2"), 1);

    // Still the one window when the random test asks for it: no second, modal one.
    menuAction(&m_windows->random(), "mnuRaspored")->trigger();
    QCOMPARE(info.keyLayout(), form2.data());
    QCOMPARE(visibleTopLevels("Form2"), 1);

    // Switching to another exercise hides the window it was opened from, not the picture.
    m_windows->showRandom(w);
    // showRandom hides the window passed to it while the key layout stays visible.
    QVERIFY(w->isHidden());
    QVERIFY(form2->isVisible());

    form2->close();
    QTRY_VERIFY(!form2);
    QVERIFY(!info.keyLayout());
}

void InfoWindowsTest::keyLayoutShowsThePictureAndCaption()
{
    KeyLayoutWindow form2;
    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    QCOMPARE(form2.windowTitle(), QStringLiteral("Key disposition"));
    QCOMPARE(form2.size(), QSize(511, 469)); // 7665 x 7035 twips
    QVERIFY(!(form2.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(form2.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(labelText(form2, "Label1"), QStringLiteral("Key disposition :"));
    auto* caption = form2.findChild<QLabel*>(QStringLiteral("Label1"));
    QCOMPARE(caption->font().pointSize(), 24);
    // Integer division: (152 + 152 + 241) / 2 = 545 / 2 = 272.
    QCOMPARE(caption->geometry().center().x(), (152 + 152 + 241) / 2);
    QCOMPARE(caption->y(), 416);
    // The picture at its own size from the top left: Z, a highlighted key, where the drawing has it.
    const QImage image = form2.grab().toImage();
    // The point (66, 114) is given in the 511 x 469 logical size and scaled to the grabbed image,
    // so a grab at device pixel ratio 2 reads pixel (132, 228) of a 1022 x 938 image.
    QCOMPARE(image.pixelColor(66 * image.width() / 511, 114 * image.height() / 469).name(), QStringLiteral("#ffc76b"));
}

void InfoWindowsTest::aboutShowsTitleVersionAndTexts()
{
    menuAction(&m_windows->random(), "mnuAbout")->trigger();
    AboutDialog* about = m_windows->info().about();
    QVERIFY(about);
    QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about->windowTitle(), QStringLiteral("About Velmora"));
    QCOMPARE(labelText(*about, "lblTitle"), QStringLiteral("Velmora"));
    QCOMPARE(labelText(*about, "lblVersion"), QStringLiteral("Version 2.0.0"));
    QCOMPARE(labelText(*about, "lblDescription"),
             QStringLiteral("Application is testing and enhancing manual abilities indispensable for better piano playing ."));
    QVERIFY(!labelText(*about, "lblDisclaimer").trimmed().isEmpty());
    auto* ok = about->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    auto* sysInfo = about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
    QVERIFY(ok && sysInfo);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    QCOMPARE(sysInfo->text(), QStringLiteral("&System Info..."));
    QCOMPARE(about->size(), QSize(396, 236)); // 5940 x 3540 twips
    QCOMPARE(ok->geometry(), QRect(283, 176, 84, 23));
    auto* icon = about->findChild<QLabel*>(QStringLiteral("picIcon"));
    QVERIFY(icon);
    // deviceIndependentSize divides by the pixmap's device pixel ratio, so the check holds on
    // high-DPI screens.
    QCOMPARE(icon->pixmap().deviceIndependentSize().toSize(), QSize(68, 76));
}

void InfoWindowsTest::aboutIsOneModelessBoxForAllWindows()
{
    InfoWindows& info = m_windows->info();
    ExerciseWindow* seq = shown(QStringLiteral("FormSeq"));
    menuAction(seq, "mnuAbout")->trigger();
    QPointer<AboutDialog> about = info.about();
    QVERIFY(about);
    QVERIFY(!about->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(QTest::qWaitForWindowActive(about));

    ExerciseWindow* mem = shown(QStringLiteral("FormMemory"));
    // The random window is used without being shown first; the same About object must come forward
    // from each window.
    for (ExerciseWindow* w : {mem, window(QStringLiteral("FormRand"))}) {
        w->activateWindow();
        menuAction(w, "mnuAbout")->trigger();
        QCOMPARE(info.about(), about.data());
        QTRY_COMPARE(QApplication::activeWindow(), about.data());
    }
    QCOMPARE(visibleTopLevels("frmAbout"), 1);
}

void InfoWindowsTest::aboutClosesWith_data()
{
    // Positive values are key codes sent to the box, 0 clicks the OK button and -1 closes the box
    // directly.
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("OK button") << 0;
    QTest::newRow("close box") << -1;
}

void InfoWindowsTest::aboutClosesWith()
{
    QFETCH(int, key);
    InfoWindows& info = m_windows->info();
    menuAction(&m_windows->random(), "mnuAbout")->trigger();
    QPointer<AboutDialog> about = info.about();
    QVERIFY(QTest::qWaitForWindowActive(about));
    if (key > 0)
        QTest::keyClick(about, Qt::Key(key));
    else if (key == 0)
        QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    else
        about->close();
    // Destroyed, not hidden: the next About makes a new box.
    QTRY_VERIFY(!about);
    QVERIFY(!info.about());
    menuAction(&m_windows->random(), "mnuAbout")->trigger();
    // After destruction the command builds a new box instead of reusing a dead pointer.
    QVERIFY(info.about());
}

#ifndef Q_OS_WIN
void InfoWindowsTest::systemInfoUnavailableIsSaidInAMessage()
{
    InfoWindows& info = m_windows->info();
    // A tool on the search path that starts, or does not.
    TempProgramDir bin;
    addSystemInfoTool(bin);
    const QByteArray oldPath = qgetenv("PATH");
    // PATH holds only the temporary directory, so the search can find the script and nothing else;
    // it is restored after the clicks.
    qputenv("PATH", bin.path().toLocal8Bit());
    // Counts launcher calls made so far.
    const auto starts = [this] { return m_app->launcher.calls.size(); };
    menuAction(&m_windows->random(), "mnuAbout")->trigger();
    AboutDialog* about = info.about();
    auto* sysInfo = about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));

    // Started: nothing to say (a message would block this click).
    sysInfo->click();
    QCOMPARE(starts(), 1);
    QVERIFY(!about->findChild<QMessageBox*>());

    // The next launch reports failure, which should bring up the message.
    m_app->launcher.succeed = false;
    QString text, title;
    QList<QAbstractButton*> buttons;
    // The message box is modal, so click() blocks until it closes; the zero timer runs inside its
    // loop, copies text, title and buttons and accepts it. With no modal box active the strings
    // stay empty and the comparisons below fail.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        text = box->text();
        title = box->windowTitle();
        buttons = box->buttons();
        box->accept();
    });
    sysInfo->click();
    qputenv("PATH", oldPath);
    // The failing attempt still counts as a call.
    QCOMPARE(starts(), 2);
    QCOMPARE(text, QStringLiteral("System Information Is Unavailable At This Time"));
    QCOMPARE(title, QStringLiteral("Velmora"));
    QCOMPARE(buttons.size(), 1);
    // The About box stays open afterwards.
    QCOMPARE(info.about(), about);
    QVERIFY(about->isVisible());
}
#endif

#ifndef Q_OS_WIN
void InfoWindowsTest::systemInfoStartsAToolFromTheSearchPath()
{
    TempProgramDir bin;
    addSystemInfoTool(bin);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", bin.path().toLocal8Bit());
    menuAction(&m_windows->random(), "mnuAbout")->trigger();
    m_windows->info().about()->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
    qputenv("PATH", oldPath);

    QCOMPARE(m_app->launcher.calls.size(), 1);
    // The tool is passed as a full path inside the temporary directory, found through PATH, with
    // no arguments.
    QCOMPARE(m_app->launcher.calls[0].program, bin.file(QStringLiteral("gnome-system-monitor")));
    QVERIFY(m_app->launcher.calls[0].arguments.isEmpty());
}
#endif

void InfoWindowsTest::contentsAndF1OpenTheProgramsHelpFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("byKey");
    // Six rows: each of the three windows, once by menu item and once by F1.
    for (const char* name : {"FormRand", "FormSeq", "FormMemory"}) {
        QTest::addRow("%s, Contents", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s, F1", name) << QString::fromLatin1(name) << true;
    }
}

void InfoWindowsTest::contentsAndF1OpenTheProgramsHelpFile()
{
    QFETCH(QString, name);
    QFETCH(bool, byKey);
    ExerciseWindow* w = shown(name);
    // "F1" in the caption is only text: the key is the window's own shortcut, not the item's.
    QVERIFY(menuAction(w, "mnuContents")->shortcut().isEmpty());

    if (byKey)
        QTest::keyClick(w, Qt::Key_F1);
    else
        menuAction(w, "mnuContents")->trigger();

    // Exactly one help request, naming the help file in the fixture directory with native
    // separators.
    QCOMPARE(m_app->help.files, QStringList{QDir::toNativeSeparators(m_app->dir.file(QStringLiteral("Velmora.hlp")))});
    // F1 is no answer key: nothing of the exercise moved.
    QVERIFY(m_app->sound.played.isEmpty());
}

void InfoWindowsTest::viewerShowsTheFileAtItsDefaultTopicOnce()
{
    TempProgramDir dir;
    const QString first = dir.file(QStringLiteral("Velmora.hlp"));
    const QString second = dir.file(QStringLiteral("Other.hlp"));
    QVERIFY(writeFile(first, "<html><head><title>Fixture help</title></head><body><p>Start</p>"
                     "<a name=\"later\"></a><p>Later</p></body></html>"));
    QVERIFY(writeFile(second, "<html><head><title>Other help</title></head><body><p>Other</p></body></html>"));

    // The opener is used alone, without any exercise window or fixture hook.
    HelpViewerOpener opener;
    opener.showHelp(first);
    QPointer<HelpViewer> viewer = opener.viewer();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->browser()->source(), QUrl::fromLocalFile(first));
    QCOMPARE(viewer->browser()->documentTitle(), QStringLiteral("Fixture help"));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Fixture help"));

    // The reader has moved on within the file; asking for the same file keeps the place.
    QUrl later = QUrl::fromLocalFile(first);
    later.setFragment(QStringLiteral("later"));
    // Moves the viewer to an anchor inside the same file, as a reader following a link would.
    viewer->browser()->setSource(later);
    opener.showHelp(first);
    QCOMPARE(opener.viewer(), viewer.data());
    QCOMPARE(viewer->browser()->source(), later);

    // Another file is shown at its start, in the same viewer.
    opener.showHelp(second);
    QCOMPARE(opener.viewer(), viewer.data());
    QCOMPARE(viewer->browser()->source(), QUrl::fromLocalFile(second));
    QCOMPARE(viewer->browser()->documentTitle(), QStringLiteral("Other help"));

    // Closed, it no longer shows the file: the next opening starts afresh at the default topic.
    viewer->close();
    // QTRY waits because the viewer is deleted through the event loop, not at close().
    QTRY_VERIFY(!viewer);
    opener.showHelp(first);
    QVERIFY(opener.viewer());
    QCOMPARE(opener.viewer()->browser()->source(), QUrl::fromLocalFile(first));
}

void InfoWindowsTest::missingOrEmptyHelpShowsNothing_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << false;
    QTest::newRow("empty") << true;
}

void InfoWindowsTest::missingOrEmptyHelpShowsNothing()
{
    QFETCH(bool, exists);
    if (exists)
        QVERIFY(writeFile(m_app->dir.file(QStringLiteral("Velmora.hlp")), QByteArray()));
    // The real viewer this time, through the Contents command.
    HelpViewerOpener viewer;
    // The fixture's help hook is given this opener, so the Contents and F1 requests reach a real
    // HelpViewerOpener.
    m_app->help.real = &viewer;
    ExerciseWindow* rand = shown(QStringLiteral("FormRand"));
    menuAction(rand, "mnuContents")->trigger();
    QTest::keyClick(rand, Qt::Key_F1);
    // Lets any window or message that the two requests posted appear before the counts are taken.
    QCoreApplication::processEvents();
    QCOMPARE(visibleTopLevels("helpViewer"), 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // A missing or empty file must not produce an error box either.
    QVERIFY(!rand->findChild<QMessageBox*>());
}

void InfoWindowsTest::shippedHelpShowsTheKeyPicture()
{
    // The help file the build puts in the program directory, with its picture beside it.
    const QString help = TestPaths::programFile(QStringLiteral("Velmora.hlp"));
    // Fails early if the build did not place the help file, rather than on the title check.
    QVERIFY(QFileInfo(help).size() > 0);
    HelpViewer viewer;
    // showFile reports success as a bool.
    QVERIFY(viewer.showFile(help));
    QTextBrowser* browser = viewer.browser();
    QCOMPARE(browser->documentTitle(), QStringLiteral("Velmora Help"));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("keypad / (divide)")));

    // Exactly one inline image, found by walking the rendered document.
    const QStringList images = imageNames(browser->document());
    QCOMPARE(images, QStringList{QStringLiteral("Velmora-keys.svg")});
    // The image name is relative, so the browser loads it the way it would when rendering, giving
    // the raw file data.
    const QVariant data = browser->loadResource(QTextDocument::ImageResource, QUrl(images.first()));
    QImage picture;
    QVERIFY(picture.loadFromData(data.toByteArray()));
    // The loaded data must decode as an image of the expected size, proving the picture file
    // beside the help file is readable.
    QCOMPARE(picture.size(), QSize(514, 469));
}

// Creates the application object the widget tests need and runs every private slot, with data
// rows, between init and cleanup.
QTEST_MAIN(InfoWindowsTest)
#include "widget_infowindows.moc"
