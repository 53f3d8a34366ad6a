#pragma once

#include "app/AppContext.h"
#include "kit/WindowLinks.h"
#include "platform/Launcher.h"
#include "platform/Registry.h"
#include "settings/Module1.h"
#include "support/FakeProgram.h"

#include <QDialog>
#include <QMainWindow>

#include <memory>

// The program's collaborators for widget tests: a temporary program directory with a real log,
// fake sound, chance and timers, a launcher that records instead of starting programs, a help
// opener that records the files asked for, and the platform's registry and search path.
struct AppFixture : FakeProgram {
    RecordingLauncher launcher;
    RecordingHelpOpener help;
    std::unique_ptr<RegistryReader> registry = createSystemRegistry();
    AppContext context{{settings, ProgramFiles(dir.path()), log, sound, random, launcher, timers.factory(), nullptr, {}, nullptr},
                       *registry, help, &programSearchPath};
};

// An exercise window's links for a test of that window alone: records the switches asked for and
// hands out a plain dialog for the name.
class RecordingLinks final : public WindowLinks {
public:
    struct Switch {
        QString to; // the exercise table row
        QMainWindow* from;
    };
    QList<Switch> switches;
    QStringList help; // "help", "keyLayout", "keyLayout modal", "about", in the order asked
    QDialog name;

    void showExercise(const QString& id, QMainWindow* from) override { switches.append({id, from}); }
    QDialog* nameDialog() override { return &name; }
    void showHelp() override { help << QStringLiteral("help"); }
    void showKeyLayout(QWidget*, bool modal, const QList<QRect>&, const QList<QRect>&) override
    {
        help << (modal ? QStringLiteral("keyLayout modal") : QStringLiteral("keyLayout"));
    }
    void showAbout(QWidget*) override { help << QStringLiteral("about"); }
    void showStatistics() override { help << QStringLiteral("statistics"); }
};
