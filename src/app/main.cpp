#include "app/Module1.h"
#include "app/ResultsLog.h"
#include "exercise/RandomSource.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/SoundPlayer.h"
#include "random/FormRand.h"
#include "ui/ExerciseWindows.h"
#include "ui/Resources.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    // Ties the windows to the launcher and its icon: the Wayland app id, and on X11 the
    // application name above is the window class the launcher's StartupWMClass names.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.velmora.Velmora"));
    ensureResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/hand.svg")));

    Module1 settings;
    const ProgramFiles files = ProgramFiles::ofApplication();
    SystemClock clock;
    ResultsLog log(files.path(QStringLiteral("Results Log.TXT")), clock);
    const std::unique_ptr<SoundPlayer> sound = createSystemSoundPlayer(&QApplication::beep);
    ClockSeededRandom random(clock);
    ProcessLauncher launcher;
    AppContext context{settings, files, log, *sound, random, launcher, &createPreciseTimer};

    ExerciseWindows windows(context);
    windows.random().showMaximized();
    return app.exec();
}
