#pragma once

#include "cores/history/StatisticsCore.h"
#include "cores/history/StatisticsWorker.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <memory>

class Clock;
class ConfidenceBars;
class HandsPicture;
class HistoryRecorder;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

struct StatisticsSources {
    QString historyPath;
    QString logPath; // the results log, read for the totals from before the history
    const Clock& clock;
    std::function<QString()> currentName; // shown first among the names
    HistoryRecorder* recorder = nullptr;  // new answers refresh the window while it is open
    std::function<void()> showHelp;       // the help, for the empty window's link
};

// What each finger is doing and how it changes, for one name, exercise, hand and period: the
// weakest finger in words, both hands coloured by a measure, the figures per finger, which
// finger moved instead, and charts over time.
//
// The history is read and summed on a worker thread with its own read-only connection: the
// window only asks and renders, so an exercise played beside it is never held up. New answers
// refresh it while it is shown, at most every few seconds.
class StatisticsWindow final : public QWidget {
    Q_OBJECT
public:
    // How long new answers gather before the window reads again.
    static constexpr int kRefreshMs = 5000;
    // Figures read for new answers are shown once no answer has come for this long.
    static constexpr qint64 kQuietMs = 300;

    explicit StatisticsWindow(StatisticsSources sources, QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    // Reads the history again with the filters as they are; the figures follow when read.
    void refresh();
    // How long new answers gather before the window reads again (kRefreshMs; shorter in tests).
    void setRefreshInterval(int ms);
    // No request under way: the figures shown are those of the filters shown.
    bool isCurrent() const { return !m_waiting && !m_rendering; }
    const Statistics::Figures& figures() const { return m_figures; }
    // Each finger against the target, the fingers in focus and the forecast, as shown.
    const PracticeOutlook& practice() const { return m_practice; }
    // The evenness runs and the ties between fingers over time, as shown.
    const EvennessOverTime::Result& evenness() const { return m_evenness; }
    const Ties::OverTime& ties() const { return m_ties; }
    // Writes the chosen answers; the outcome comes with exportFinished().
    void exportCsv(const QString& path);
    QString exportError() const { return m_exportError; }

signals:
    // The figures of the filters shown are on screen.
    void refreshed();
    void exportFinished(bool ok);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildFilters();
    void fillNames(const QStringList& names, const QString& chosen);
    StatisticsWorker::Request request() const;
    Statistics::Hands hands() const;
    void answered();
    // forAnswers: read because answers came, not asked for by the user.
    void reread(bool forAnswers);
    void received(const StatisticsWorker::Result& result);
    void showProgress(int generation, int done, int total);
    void render();
    void renderSummary();
    void renderFingers();
    void renderConfusion();
    // 0 reaction times, 1 accuracy, 2 totals, 3 the evenness runs' spread.
    void renderChart(int which);
    void renderSpread();
    void renderLateness();
    void renderTies();
    // Builds chart `which` and the ones after it, a turn of the event loop each.
    void renderCharts(int turn, int which);
    void renderPicture();
    void chooseExportFile();
    void exportDone(const StatisticsWorker::Result& result);

    StatisticsSources m_sources;
    StatisticsWorker* m_worker;
    bool m_loaded = false;
    bool m_waiting = false;
    bool m_rendering = false; // charts still to be built, a turn of the event loop each
    int m_renderTurn = 0;
    bool m_stale = true; // answers came since the last reading
    Statistics::Figures m_figures;
    PracticeOutlook m_practice;
    EvennessOverTime::Result m_evenness;
    Ties::OverTime m_ties;
    QString m_error; // the history could not be read
    QString m_exportError;

    QComboBox* m_name;
    QComboBox* m_exercise;
    QComboBox* m_hand;
    QComboBox* m_period;
    QComboBox* m_measure;
    QPushButton* m_export;
    QLabel* m_summary;
    QProgressBar* m_progress;
    QLabel* m_empty;
    QLabel* m_weakest;
    QLabel* m_confusionText;
    QLabel* m_barsTitle;
    ConfidenceBars* m_bars;
    QLabel* m_focus;
    QLabel* m_forecast;
    HandsPicture* m_picture;
    QTableWidget* m_fingers;
    QTableWidget* m_confusion;
    QChartView* m_reactionView;
    QChartView* m_accuracyView;
    QChartView* m_totalsView;
    QWidget* m_answersBody;
    QWidget* m_evennessSection;
    QLabel* m_evennessTitle;
    QChartView* m_spreadView;
    QLabel* m_latenessTitle;
    QTableWidget* m_lateness;
    QWidget* m_tiesSection;
    QLabel* m_tiesTitle;
    QLabel* m_tiesNote;
    QTableWidget* m_tiesTable;
    QTimer* m_refreshSoon;
    QTimer* m_holdForQuiet;
    QElapsedTimer m_lastAnswer;
    int m_forAnswers = 0; // the request made for new answers, if it is the latest
    std::unique_ptr<StatisticsWorker::Result> m_held; // its figures, waiting for a pause
    QTimer* m_showProgress;
};
