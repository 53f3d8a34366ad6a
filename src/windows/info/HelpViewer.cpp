#include "windows/info/HelpViewer.h"

#include "kit/Resources.h"
#include "kit/WindowFront.h"
#include "windows/info/LayoutKeyNames.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Reads the help and its key picture with the letter keys named as the user's layout prints them.
class HelpBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // The help's text as last shown, with the names of the layout active then.
    QString shownText;

    static QByteArray named(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return withActiveLayoutKeyNames(file.readAll());
    }

    QVariant loadResource(int type, const QUrl& name) override
    {
        const bool html = type == QTextDocument::HtmlResource;
        const bool picture = type == QTextDocument::ImageResource && name.path().endsWith(QLatin1String(".svg"));
        if (!name.isLocalFile() || !(html || picture))
            return QTextBrowser::loadResource(type, name);
        const QByteArray text = named(name.toLocalFile());
        if (html) {
            shownText = QString::fromUtf8(text);
            return shownText;
        }
        QSvgRenderer renderer(text);
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }
};

} // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), m_browser(new HelpBrowser(this))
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
    m_browser->setAccessibleName(windowTitle());
    m_browser->setAccessibleDescription(tr("The help's text; its links lead to its topics"));
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty() ? tr("Velmora Help") : title);
        m_browser->setAccessibleName(windowTitle());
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
    auto* browser = static_cast<HelpBrowser*>(m_browser);
    if (file() != url) {
        // The file's name says nothing of its format: it is HTML.
        m_browser->setSource(url, QTextDocument::HtmlResource);
    } else if (QString::fromUtf8(HelpBrowser::named(url.toLocalFile())) != browser->shownText) {
        // The layout changed while the help was open: the same topic, named anew.
        m_browser->reload();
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
