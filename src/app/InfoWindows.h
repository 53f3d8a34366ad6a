#pragma once

#include <QObject>
#include <QList>
#include <QPointer>
#include <QRect>

#include <functional>

class AboutDialog;
class KeyLayoutWindow;
class QWidget;
struct AppContext;

// The Help menu's windows, one of each for the whole program, whichever exercise window asks:
// the key disposition window, the About box and the help viewer.
class InfoWindows final : public QObject {
    Q_OBJECT
public:
    explicit InfoWindows(AppContext& context, QObject* parent = nullptr);
    ~InfoWindows() override;

    // Key disposition. Modal: the asking window takes no input until it is closed. A command while
    // it is open only brings it to the front.
    // It opens on the screen where it hides as little as it can of `first`, then of `then` (global
    // rectangles of what the asking window shows).
    void showKeyLayout(QWidget* from, bool modal, const QList<QRect>& first = {}, const QList<QRect>& then = {});
    // The About box, modeless; brought to the front when it is open already.
    void showAbout(QWidget* from);
    // The help file of the program directory, at its default topic.
    void showHelp();

    // The open windows, null when closed.
    KeyLayoutWindow* keyLayout() const;
    AboutDialog* about() const;

private:
    bool startSystemInfo();

    AppContext& m_context;
    QPointer<KeyLayoutWindow> m_keyLayout;
    QPointer<AboutDialog> m_about;
};
