#pragma once

#include "platform/HelpOpener.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

// The program's help viewer: the help file in a window of its own, links followed inside it.
class HelpViewer final : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    QTextBrowser* browser() const { return m_browser; }
    // The file shown, without the topic within it; empty before the first file.
    QUrl file() const;

    // Shows the file at its default topic and brings the viewer to the front; a file already on
    // show keeps its topic. False, and nothing shown, when the file is missing or empty.
    bool showFile(const QString& path);

private:
    QTextBrowser* m_browser;
};

// Opens help files in the one viewer of the program, created on first use.
class HelpViewerOpener final : public HelpOpener {
public:
    HelpViewerOpener() = default;
    ~HelpViewerOpener() override;
    HelpViewerOpener(const HelpViewerOpener&) = delete;
    HelpViewerOpener& operator=(const HelpViewerOpener&) = delete;

    void showHelp(const QString& helpFile) override;
    HelpViewer* viewer() const { return m_viewer; }

private:
    QPointer<HelpViewer> m_viewer;
};
