#include "app/InfoWindows.h"

#include "app/AppContext.h"
#include "cores/info/SystemInfo.h"
#include "cores/piano/PianoInput.h"
#include "kit/Translations.h"
#include "kit/WindowFront.h"
#include "platform/HelpOpener.h"
#include "settings/ProgramFileNames.h"
#include "windows/info/AboutDialog.h"
#include "windows/info/KeyLayoutWindow.h"
#include "windows/piano/KeyboardPicture.h"

#include <QFileInfo>

InfoWindows::InfoWindows(AppContext& context, QObject* parent) : QObject(parent), m_context(context) {}

InfoWindows::~InfoWindows()
{
    delete m_keyLayout.data();
    delete m_about.data();
}

KeyLayoutWindow* InfoWindows::keyLayout() const
{
    return m_keyLayout;
}

AboutDialog* InfoWindows::about() const
{
    return m_about;
}

void InfoWindows::showKeyLayout(QWidget* from, bool modal, const QList<QRect>& first, const QList<QRect>& then)
{
    if (m_keyLayout) {
        bringToFront(m_keyLayout);
        return;
    }
    m_keyLayout = new KeyLayoutWindow(from);
    // The strip below first: the window is placed at its full size. The placement shows while a
    // piano is chosen, connected or not: it is where the hands go once it is switched on.
    // With no piano chosen the window is the key disposition window as it always was.
    if (PianoInput* piano = m_context.piano; piano && !piano->source().isNone()) {
        auto* picture = new KeyboardPicture;
        picture->setPlacement(piano->placement());
        m_keyLayout->addPianoPlacement(
            picture, piano->inUse() ? tr("Piano keys :")
                                    : tr("Piano keys, once \"%1\" is connected :").arg(piano->source().displayName()));
    }
    if (from)
        m_keyLayout->placeClearOf(first, then, from->frameGeometry().center());
    if (modal) {
        m_keyLayout->exec(); // destroyed by its close box, before exec() returns
    } else {
        bringToFront(m_keyLayout);
    }
}

void InfoWindows::showAbout(QWidget* from)
{
    if (!m_about)
        m_about = new AboutDialog([this] { return startSystemInfo(); }, from);
    bringToFront(m_about);
}

bool InfoWindows::startSystemInfo()
{
    const SystemInfoServices services{m_context.registry, m_context.launcher,
                                      [](const QString& path) { return QFileInfo(path).isFile(); },
                                      m_context.searchPath()};
    return StartSysInfo(services);
}

void InfoWindows::showHelp()
{
    m_context.help.showHelp(localizedHelpPath(m_context.files.path(helpFileName())));
}
