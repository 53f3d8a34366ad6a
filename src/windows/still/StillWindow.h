#pragma once

#include "cores/history/Ties.h"
#include "kit/ExerciseWindow.h"

#include <QPointer>
#include <QThread>

class QLabel;

class StillCore;
class HeldHandsPicture;

// Still fingers: some fingers hold their keys down while another strikes. The hands picture shows
// which hold and which strikes; each hand's status line says which held keys are missing and
// every lift at once.
class StillWindow final : public ExerciseWindow {
    Q_OBJECT
public:
    // historyPath: where the answers are kept, for the results at a run's end; empty for none.
    StillWindow(WindowContext& context, WindowLinks& links, QString historyPath, QWidget* parent = nullptr);
    ~StillWindow() override;

    StillCore& core() const { return *m_core; }
    HeldHandsPicture* picture() const { return m_picture; }
    // The last run's ties and lifts, once read from the history.
    QLabel* results() const { return m_results; }

    void fingerPlayed(Finger finger, std::optional<int> velocity, int delayMs) override;
    void fingerLetGo(Finger finger, int delayMs) override;
    void fingerGone(Finger finger) override;

protected:
    void fingerKey(Finger finger, bool down, int delayMs) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();
    void connectCommands();
    void placePicture();
    // The held-fingers choice as the pianist left it last time (the user's settings), and kept when changed.
    void restoreHeld();
    void rememberHeld();
    void readResults();
    void showResults(const Ties::Result& ties);

    StillCore* m_core;
    HeldHandsPicture* m_picture;
    QLabel* m_results;
    QString m_historyPath;
    QPointer<QThread> m_reader;
};
