#pragma once

#include "kit/ExerciseWindow.h"

class StillCore;
class HeldHandsPicture;

// Still fingers: some fingers hold their keys down while another strikes. The hands picture shows
// which hold and which strikes; each hand's status line says which held keys are missing and
// every lift at once.
class StillWindow final : public ExerciseWindow {
    Q_OBJECT
public:
    StillWindow(WindowContext& context, WindowLinks& links, QWidget* parent = nullptr);
    ~StillWindow() override;

    StillCore& core() const { return *m_core; }
    HeldHandsPicture* picture() const { return m_picture; }

    void fingerPlayed(Finger finger, std::optional<int> velocity, int delayMs) override;
    void fingerLetGo(Finger finger, int delayMs) override;

protected:
    void fingerKey(Finger finger, bool down, int delayMs) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();
    void connectCommands();
    void placePicture();

    StillCore* m_core;
    HeldHandsPicture* m_picture;
};
