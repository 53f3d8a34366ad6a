/*
 * Opens the program's information windows on request. The key layout window and the about dialog
 * are each held in one pointer: while that pointer still points to a window, a new request only
 * brings that window forward, and the destructor deletes whatever is still held. Help goes to the
 * override opener when one is set, otherwise to the owned help viewer.
 */
#include "info/InfoWindows.h"

#include "info/AboutDialog.h"
#include "info/HelpViewer.h"
#include "info/KeyLayoutWindow.h"
#include "info/core/SystemInfo.h"
#include "platform/Registry.h"

#include <QFileInfo>

namespace {

void bringToFront(QWidget* window)
{
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}

} // namespace

InfoWindows::InfoWindows(AppContext& context, QObject* parent)
    : QObject(parent), m_context(context), m_helpViewer(std::make_unique<HelpViewerOpener>()),
      m_registry(createSystemRegistry())
{
    // The services are gathered afresh on every call, PATH included, not once at construction.
    m_startSysInfo = [this] {
        const SystemInfoServices services{*m_registry, m_context.launcher,
                                          [](const QString& path) { return QFileInfo(path).isFile(); },
                                          qEnvironmentVariable("PATH")};
        return StartSysInfo(services);
    };
}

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
    // The window is parented to the calling window; placeClearOf gets the rectangles to keep clear
    // of and the centre of the caller's frame.
    m_keyLayout = new KeyLayoutWindow(from);
    if (from)
        m_keyLayout->placeClearOf(first, then, from->frameGeometry().center());
    if (modal) {
        m_keyLayout->exec(); // destroyed by its close box, before exec() returns
    } else {
        m_keyLayout->show();
        bringToFront(m_keyLayout);
    }
}

void InfoWindows::showAbout(QWidget* from)
{
    if (m_about) {
        bringToFront(m_about);
        return;
    }
    // The callback reports false when no starter is set.
    m_about = new AboutDialog([this] { return m_startSysInfo && m_startSysInfo(); }, from);
    m_about->show();
    bringToFront(m_about);
}

void InfoWindows::showHelp()
{
    HelpOpener& opener = m_helpOverride ? *m_helpOverride : static_cast<HelpOpener&>(*m_helpViewer);
    opener.showHelp(m_context.files.path(QStringLiteral("Velmora.hlp")));
}
