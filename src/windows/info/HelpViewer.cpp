#include "windows/info/HelpViewer.h"

#include "kit/Resources.h"
#include "kit/WindowFront.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this))
{
    ensureResources();
    setObjectName(QStringLiteral("helpViewer"));
    // Closed means no longer showing: the next opening starts again at the default topic.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Velmora Help"));
    setWindowIcon(QIcon(QStringLiteral(":/hand.svg")));
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // The help has no links out of the program directory; anything else stays unopened.
    m_browser->setOpenExternalLinks(false);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty() ? tr("Velmora Help") : title);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(720, 640);
}

QUrl HelpViewer::file() const
{
    return m_browser->source().adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery);
}

bool HelpViewer::showFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() == 0)
        return false;
    const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    if (file() != url) {
        // The file's name says nothing of its format: it is HTML.
        m_browser->setSource(url, QTextDocument::HtmlResource);
    }
    bringToFront(this);
    return true;
}

HelpViewerOpener::~HelpViewerOpener()
{
    delete m_viewer.data();
}

void HelpViewerOpener::showHelp(const QString& helpFile)
{
    if (!m_viewer)
        m_viewer = new HelpViewer;
    if (!m_viewer->showFile(helpFile) && !m_viewer->isVisible()) {
        // Nothing to show: no empty viewer stays behind either.
        delete m_viewer.data();
    }
}
