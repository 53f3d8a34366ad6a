#include "app/AppContext.h"
#include "app/ExerciseWindows.h"
#include "app/PianoCommands.h"
#include "cores/piano/PianoInput.h"
#include "cores/history/HistoryRecorder.h"
#include "cores/exercise/ViewResults.h"
#include "data/HistoryStore.h"
#include "kit/Resources.h"
#include "kit/Translations.h"
#include "kit/X11Repaints.h"
#include "log/ResultsLog.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/MonotonicClock.h"
#include "platform/RandomSource.h"
#include "platform/Registry.h"
#include "platform/SoundPlayer.h"
#include "platform/midi/SystemMidiInput.h"
#include "settings/ChoicesFile.h"
#include "settings/Module1.h"
#include "settings/ProgramFileNames.h"
#include "windows/info/HelpViewer.h"
#include "windows/random/RandomWindow.h"

#include <QApplication>
#include <QCommandLineParser>

namespace {

// --help and --version, answered before any window: they work without a display. Every other
// argument is left to Qt (-platform, -style, ...), as before.
void answerCommandLine(int argc, char* argv[])
{
    QCoreApplication probe(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    installTranslations(QLocale::system());
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Velmora trains the independence of a pianist's ten fingers."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();
}

} // namespace

int main(int argc, char* argv[])
{
    answerCommandLine(argc, argv);
    X11Repaints::beforeApplication();
    QApplication app(argc, argv);
    X11Repaints::afterApplication();
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    // Ties the windows to the launcher and its icon: the Wayland app id, and on X11 the
    // application name above is the window class the launcher's StartupWMClass names.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.velmora.Velmora"));
    ensureResources();
    // The desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); English where there is no
    // translation for it.
    installTranslations(QLocale::system());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/hand.svg")));

    Module1 settings;
    const ProgramFiles files = ProgramFiles::ofApplication();
    SystemClock clock;
    const ResultsLogPlace logPlace = resultsLogPlace(files);
    ResultsLog log(logPlace.folder.path(resultsLogFileName()), clock);
    if (!logPlace.unwritable.isEmpty())
        log.setWrittenInsteadOf(logPlace.unwritable, logPlace.reason);
    const std::unique_ptr<SoundPlayer> sound = createSystemSoundPlayer(&QApplication::beep);
    ClockSeededRandom random(clock);
    ProcessLauncher launcher;
    const std::unique_ptr<RegistryReader> registry = createSystemRegistry();
    HelpViewerOpener help;
    // Nothing of MIDI is opened here: a remembered piano is opened after the first paint.
    SystemMidiInput midi;
    PianoInput piano(&midi, PianoInput::userSettings());
    SteadyClock steadyClock;
    // Opens its file at the first Start, not here.
    HistoryRecorder history(HistoryStore::defaultPath(), clock, steadyClock);
    history.setResultsLogPath(log.path());
    // The practice options beside the piano's, in the desktop's config folder.
    ChoicesFile practice(ChoicesFile::userFile(QStringLiteral("practice")));
    AppContext context{{settings, files, log, *sound, random, launcher, &createPreciseTimer, &piano, history.path(), &practice},
                       *registry, help, &programSearchPath, &history};

    ExerciseWindows windows(context);
    windows.piano()->openAfterFirstPaint(windows.random().canvas());
    windows.random().showMaximized();
    return app.exec();
}
