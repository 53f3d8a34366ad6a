#pragma once

#include "data/HistoryStore.h"
#include "cores/history/StatisticsCore.h"

#include <QWidget>

#include <functional>
#include <memory>

class Clock;
class HandsPicture;
class HistoryRecorder;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

struct StatisticsSources {
    QString historyPath;
    QString logPath; // the results log, read for the totals from before the history
    const Clock& clock;
    std::function<QString()> currentName; // shown first among the names
    HistoryRecorder* recorder = nullptr;  // new answers refresh the window while it is open
};

// What each finger is doing and how it changes, for one name, exercise, hand and period: the
// weakest finger in words, both hands coloured by a measure, the figures per finger, which
// finger moved instead, and charts over time. Reads the history on its own connection.
class StatisticsWindow final : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsWindow(StatisticsSources sources, QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    // Reads the history again with the filters as they are.
    void refresh();
    const Statistics::Figures& figures() const { return m_figures; }
    // Writes the chosen answers; false with the reason in exportError().
    bool exportCsv(const QString& path);
    QString exportError() const { return m_exportError; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildFilters();
    void fillNames();
    HistoryStore::Filter filter() const;
    Statistics::Hands hands() const;
    void render();
    void renderFingers();
    void renderConfusion();
    void renderCharts();
    void renderPicture();
    void chooseExportFile();

    StatisticsSources m_sources;
    HistoryStore m_store;
    std::vector<Statistics::LoggedRun> m_logRuns;
    bool m_loaded = false;
    Statistics::Figures m_figures;
    std::vector<HistoryStore::RunRow> m_runs;
    std::vector<HistoryStore::AnswerRow> m_answers;
    QString m_error; // the history could not be read
    QString m_exportError;

    QComboBox* m_name;
    QComboBox* m_exercise;
    QComboBox* m_hand;
    QComboBox* m_period;
    QComboBox* m_measure;
    QPushButton* m_export;
    QLabel* m_summary;
    QLabel* m_weakest;
    QLabel* m_confusionText;
    HandsPicture* m_picture;
    QTableWidget* m_fingers;
    QTableWidget* m_confusion;
    QChartView* m_reactionView;
    QChartView* m_accuracyView;
    QChartView* m_totalsView;
    QTimer* m_refreshSoon;
};
