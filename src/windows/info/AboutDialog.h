#pragma once

#include "kit/FixedDialog.h"

#include <functional>

class QPushButton;

// `frmAbout`: title, version, what the program does, the hand, the author line, and a button that
// starts the system's information tool. Modeless from every exercise window; OK, Enter, Esc and
// the close box destroy it.
class AboutDialog final : public FixedDialog {
    Q_OBJECT
public:
    // `startSysInfo` starts the tool and tells whether it could.
    explicit AboutDialog(std::function<bool()> startSysInfo, QWidget* parent = nullptr);

    static QString applicationTitle();
    // "Version " and the program's version as major.minor.revision.
    static QString versionText();

    void cmdOK_Click();
    void StartSysInfo();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<bool()> m_startSysInfo;
};
