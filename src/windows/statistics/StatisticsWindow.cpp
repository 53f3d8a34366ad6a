#include "windows/statistics/StatisticsWindow.h"

#include "cores/history/HistoryRecorder.h"
#include "cores/history/LogReader.h"
#include "platform/Clock.h"
#include "windows/statistics/HandsPicture.h"
#include "kit/Resources.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCategoryAxis>
#include <QDateTimeAxis>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSaveFile>
#include <QScatterSeries>
#include <QSet>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

// A colour per finger, the same in every chart and the same for both hands.
const QColor kFingerColours[5] = {QColor(0x1f, 0x77, 0xb4), QColor(0xff, 0x7f, 0x0e), QColor(0x2c, 0xa0, 0x2c),
                                  QColor(0x94, 0x67, 0xbd), QColor(0xd6, 0x27, 0x28)};

enum Measure { MedianTime, Accuracy, Spread };

QString exerciseCaption(const QString& exercise)
{
    if (exercise == QLatin1String("random"))
        return QObject::tr("Random test");
    if (exercise == QLatin1String("sequential"))
        return QObject::tr("Sequential exercises");
    return QObject::tr("Memory test");
}

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QString number(const std::optional<double>& v, int decimals = 0, double factor = 1.0)
{
    return v ? QString::number(*v * factor, 'f', decimals) : QStringLiteral("–");
}

// Rows as tall as their text; the finger table's columns as wide as their heading or figures (the
// touch columns' headings are long), the confusion table's shared out.
void sizeSections(QTableWidget* table, QHeaderView::ResizeMode columns)
{
    table->horizontalHeader()->setSectionResizeMode(columns);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

QChartView* chartView(const char* name, QWidget* parent)
{
    auto* view = new QChartView(new QChart(), parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->chart()->legend()->setAlignment(Qt::AlignRight);
    view->chart()->setMargins(QMargins(4, 4, 4, 4));
    view->setMinimumSize(420, 220);
    return view;
}

} // namespace

StatisticsWindow::StatisticsWindow(StatisticsSources sources, QWidget* parent)
    : QWidget(parent, Qt::Window), m_sources(std::move(sources)), m_store(m_sources.historyPath)
{
    ensureResources(); // the hand picture
    setObjectName(QStringLiteral("FormStatistics"));
    setWindowTitle(tr("Statistics"));
    setWindowIcon(QIcon(QStringLiteral(":/hand.svg")));
    buildFilters();

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_weakest = new QLabel(this);
    m_weakest->setObjectName(QStringLiteral("lblWeakest"));
    m_weakest->setWordWrap(true);
    QFont big = m_weakest->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    m_weakest->setFont(big);
    m_picture = new HandsPicture(this);

    m_fingers = new QTableWidget(10, 7, this);
    m_fingers->setObjectName(QStringLiteral("tblFingers"));
    m_fingers->setHorizontalHeaderLabels({tr("Answers"), tr("% correct"), tr("Median ms"), tr("Spread ms"), tr("Points"),
                                          tr("Velocity"), tr("Velocity spread")});
    m_fingers->horizontalHeaderItem(3)->setToolTip(tr("Interquartile range of the correct answers' times"));
    m_fingers->horizontalHeaderItem(4)->setToolTip(tr("Mean points per answer"));
    m_fingers->horizontalHeaderItem(5)->setToolTip(tr("Mean velocity (1-127) of the correct answers played on a piano"));
    m_fingers->horizontalHeaderItem(6)->setToolTip(
        tr("Standard deviation of those velocities: the smaller, the more even the finger's touch"));
    QStringList fingerRows;
    for (int hand = 0; hand < 2; ++hand) {
        for (int finger = 1; finger <= 5; ++finger)
            fingerRows << (hand == 0 ? tr("Left %1") : tr("Right %1")).arg(finger);
    }
    m_fingers->setVerticalHeaderLabels(fingerRows);

    m_confusion = new QTableWidget(10, 6, this);
    m_confusion->setObjectName(QStringLiteral("tblConfusion"));
    m_confusion->setHorizontalHeaderLabels({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                            QStringLiteral("5"), tr("no finger")});
    m_confusion->setVerticalHeaderLabels(fingerRows);
    m_confusion->setToolTip(tr("Rows: the finger asked. Columns: the finger whose key was released."));
    sizeSections(m_fingers, QHeaderView::ResizeToContents);
    sizeSections(m_confusion, QHeaderView::Stretch);
    // Never narrower than its columns: the window scrolls instead.
    m_fingers->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    for (QTableWidget* table : {m_fingers, m_confusion}) {
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    m_confusionText = new QLabel(this);
    m_confusionText->setObjectName(QStringLiteral("lblConfusion"));
    m_confusionText->setWordWrap(true);

    m_reactionView = chartView("chartReaction", this);
    m_accuracyView = chartView("chartAccuracy", this);
    m_totalsView = chartView("chartTotals", this);

    auto* left = new QVBoxLayout;
    left->addWidget(m_weakest);
    left->addWidget(m_picture, 1);
    left->addWidget(new QLabel(tr("Each finger"), this));
    left->addWidget(m_fingers);
    auto* confusionTitle = new QLabel(tr("Which finger moved (rows: asked; columns: released)"), this);
    left->addWidget(confusionTitle);
    left->addWidget(m_confusionText);
    left->addWidget(m_confusion);
    auto* right = new QVBoxLayout;
    right->addWidget(m_reactionView, 1);
    right->addWidget(m_accuracyView, 1);
    right->addWidget(m_totalsView, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 5);
    body->addLayout(right, 6);

    auto* filters = new QHBoxLayout;
    const auto labelled = [this, filters](const QString& text, QWidget* w) {
        auto* label = new QLabel(text, this);
        label->setBuddy(w);
        filters->addWidget(label);
        filters->addWidget(w);
    };
    labelled(tr("&Name:"), m_name);
    labelled(tr("&Exercise:"), m_exercise);
    labelled(tr("&Hand:"), m_hand);
    labelled(tr("&Period:"), m_period);
    labelled(tr("&Colour by:"), m_measure);
    filters->addStretch(1);

    // Below the filters everything scrolls: on a small screen the tables and charts need more room
    // than there is.
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    // Export beside the count of what it writes; the filters' row stays within a small screen.
    auto* summary = new QHBoxLayout;
    summary->addWidget(m_summary, 1);
    summary->addWidget(m_export);
    contentLayout->addLayout(summary);
    contentLayout->addLayout(body, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrContent"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(scroll, 1);
    const QSize preferred(1280, 900);
    const QSize available = screen()->availableGeometry().size();
    if (preferred.width() <= available.width() && preferred.height() <= available.height())
        resize(preferred);
    else
        setWindowState(Qt::WindowMaximized);

    m_refreshSoon = new QTimer(this);
    m_refreshSoon->setSingleShot(true);
    m_refreshSoon->setInterval(250);
    connect(m_refreshSoon, &QTimer::timeout, this, [this] {
        if (isVisible())
            refresh();
    });
    if (m_sources.recorder) {
        connect(m_sources.recorder, &HistoryRecorder::recorded, m_refreshSoon, qOverload<>(&QTimer::start));
    }
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::buildFilters()
{
    m_name = new QComboBox(this);
    m_name->setObjectName(QStringLiteral("cboName"));
    m_name->setMinimumContentsLength(12);
    m_exercise = new QComboBox(this);
    m_exercise->setObjectName(QStringLiteral("cboExercise"));
    m_exercise->addItem(tr("All exercises"), QString());
    for (const char* e : {"random", "sequential", "memory"})
        m_exercise->addItem(exerciseCaption(QString::fromLatin1(e)), QString::fromLatin1(e));
    m_hand = new QComboBox(this);
    m_hand->setObjectName(QStringLiteral("cboHand"));
    m_hand->addItem(tr("Both hands"), int(Statistics::Hands::Both));
    m_hand->addItem(tr("Left hand"), int(Statistics::Hands::Left));
    m_hand->addItem(tr("Right hand"), int(Statistics::Hands::Right));
    m_period = new QComboBox(this);
    m_period->setObjectName(QStringLiteral("cboPeriod"));
    m_period->addItem(tr("Last run"), -1);
    m_period->addItem(tr("Last 7 days"), 7);
    m_period->addItem(tr("Last 30 days"), 30);
    m_period->addItem(tr("All"), 0);
    m_period->setCurrentIndex(3);
    m_measure = new QComboBox(this);
    m_measure->setObjectName(QStringLiteral("cboMeasure"));
    m_measure->addItem(tr("Median reaction time"), MedianTime);
    m_measure->addItem(tr("Accuracy"), Accuracy);
    m_measure->addItem(tr("Spread"), Spread);
    m_export = new QPushButton(tr("E&xport CSV…"), this);
    m_export->setObjectName(QStringLiteral("btnExport"));
    connect(m_export, &QPushButton::clicked, this, &StatisticsWindow::chooseExportFile);
    for (QComboBox* box : {m_name, m_exercise, m_hand, m_period})
        connect(box, &QComboBox::activated, this, &StatisticsWindow::refresh);
    connect(m_measure, &QComboBox::activated, this, &StatisticsWindow::renderPicture);
}

void StatisticsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

void StatisticsWindow::fillNames()
{
    const QString chosen = m_name->currentIndex() >= 0 ? m_name->currentData().toString() : QString();
    QStringList names = m_store.names();
    for (const Statistics::LoggedRun& r : m_logRuns)
        names << r.name;
    names.removeDuplicates();
    // The current name first, when there is anything of it to show.
    const QString current = m_sources.currentName ? m_sources.currentName() : QString();
    if (names.removeAll(current) > 0 || names.isEmpty())
        names.prepend(current);
    m_name->clear();
    for (const QString& n : names)
        m_name->addItem(n.isEmpty() ? tr("(no name)") : n, n);
    const int keep = m_name->findData(chosen);
    m_name->setCurrentIndex(m_loaded && keep >= 0 ? keep : 0);
}

Statistics::Hands StatisticsWindow::hands() const
{
    return Statistics::Hands(m_hand->currentData().toInt());
}

HistoryStore::Filter StatisticsWindow::filter() const
{
    HistoryStore::Filter f;
    f.name = m_name->currentData().toString();
    if (f.name.isNull())
        f.name = QLatin1String("");
    f.exercise = m_exercise->currentData().toString();
    const int days = m_period->currentData().toInt();
    if (days < 0)
        f.lastRunOnly = true;
    else if (days > 0)
        f.since = m_sources.clock.now().addDays(-days).toMSecsSinceEpoch();
    return f;
}

void StatisticsWindow::refresh()
{
    if (!m_loaded) {
        const HistoryStore::Outcome opened = m_store.ensureOpen();
        m_error = opened.ok ? QString() : opened.error;
        m_logRuns = LogReader::read(m_sources.logPath);
        fillNames();
        m_loaded = true;
    } else if (m_sources.currentName && m_name->findData(m_sources.currentName()) < 0) {
        fillNames(); // a name's first run since the window opened
    }
    const HistoryStore::Filter f = filter();
    m_runs = m_store.runs(f);
    m_answers = m_store.answers(f);

    std::vector<Statistics::LoggedRun> imported;
    if (!f.lastRunOnly) {
        // Only what the history cannot hold: runs logged before its first run.
        const std::optional<qint64> firstKept = m_store.firstRunStart();
        for (const Statistics::LoggedRun& r : m_logRuns) {
            if (r.name == f.name && (f.exercise.isEmpty() || r.exercise == f.exercise) && (!f.since || r.at >= *f.since)
                && (!firstKept || r.at < *firstKept))
                imported.push_back(r);
        }
    }
    m_figures = Statistics::compute(m_runs, m_answers, hands(), imported);
    render();
}

void StatisticsWindow::render()
{
    if (!m_error.isEmpty()) {
        m_summary->setText(m_error);
    } else {
        std::size_t importedRuns = 0;
        for (const Statistics::RunTotal& t : m_figures.totals)
            importedRuns += t.imported ? 1 : 0;
        QString summary = tr("%1 answers in %2 runs").arg(m_figures.answers).arg(m_runs.size());
        if (importedRuns)
            summary += tr("; %1 earlier runs from the results log").arg(importedRuns);
        m_summary->setText(summary);
    }
    m_weakest->setText(m_figures.weakest);
    m_confusionText->setText(m_figures.confusionText);
    m_export->setEnabled(!m_answers.empty());
    // Filled with their sections' sizes held, then sized once: sized to their contents all along,
    // every cell and every hidden row laid the table out again (13 ms for the two).
    for (QTableWidget* table : {m_fingers, m_confusion}) {
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }
    renderFingers();
    renderConfusion();
    sizeSections(m_fingers, QHeaderView::ResizeToContents);
    sizeSections(m_confusion, QHeaderView::Stretch);
    renderPicture();
    renderCharts();
}

void StatisticsWindow::renderFingers()
{
    const Statistics::Hands h = hands();
    bool played = false;
    for (int hand = 0; hand < 2; ++hand) {
        const bool shown = h == Statistics::Hands::Both || int(h) - 1 == hand;
        for (int finger = 0; finger < 5; ++finger) {
            const int row = hand * 5 + finger;
            m_fingers->setRowHidden(row, !shown);
            const Statistics::FingerFigures& f = m_figures.fingers[hand][finger];
            m_fingers->setItem(row, 0, cell(QString::number(f.answers)));
            m_fingers->setItem(row, 1, cell(number(f.accuracy, 0, 100.0)));
            m_fingers->setItem(row, 2, cell(number(f.medianMs)));
            m_fingers->setItem(row, 3, cell(number(f.spreadMs)));
            m_fingers->setItem(row, 4, cell(number(f.meanPoints, 2)));
            m_fingers->setItem(row, 5, cell(number(f.meanVelocity)));
            m_fingers->setItem(row, 6, cell(number(f.velocitySpread, 1)));
            played = played || (shown && f.meanVelocity);
        }
    }
    // The touch columns only when there is touch to show: answers played on a piano.
    m_fingers->setColumnHidden(5, !played);
    m_fingers->setColumnHidden(6, !played);
}

void StatisticsWindow::renderConfusion()
{
    const Statistics::Hands h = hands();
    int most = 0;
    for (int hand = 0; hand < 2; ++hand) {
        for (int asked = 0; asked < 5; ++asked) {
            for (int moved = 1; moved <= 5; ++moved) {
                if (moved != asked + 1)
                    most = std::max(most, m_figures.confusion[hand][asked][moved]);
            }
        }
    }
    for (int hand = 0; hand < 2; ++hand) {
        const bool shown = h == Statistics::Hands::Both || int(h) - 1 == hand;
        for (int asked = 0; asked < 5; ++asked) {
            const int row = hand * 5 + asked;
            m_confusion->setRowHidden(row, !shown);
            for (int moved = 0; moved <= 5; ++moved) {
                const int column = moved == 0 ? 5 : moved - 1;
                const int n = m_figures.confusion[hand][asked][moved];
                QTableWidgetItem* item = cell(n ? QString::number(n) : QString());
                if (moved == asked + 1) {
                    item->setForeground(QColor(0x2e, 0x7d, 0x32));
                } else if (n > 0 && n == most && moved != 0) {
                    item->setBackground(QColor(0xff, 0xcd, 0xd2));
                    QFont bold = item->font();
                    bold.setBold(true);
                    item->setFont(bold);
                }
                m_confusion->setItem(row, column, item);
            }
        }
    }
}

void StatisticsWindow::renderPicture()
{
    const auto measure = Measure(m_measure->currentData().toInt());
    std::array<std::array<std::optional<double>, 5>, 2> values{};
    const Statistics::Hands h = hands();
    for (int hand = 0; hand < 2; ++hand) {
        if (h != Statistics::Hands::Both && int(h) - 1 != hand)
            continue;
        for (int finger = 0; finger < 5; ++finger) {
            const Statistics::FingerFigures& f = m_figures.fingers[hand][finger];
            std::optional<double> v = measure == MedianTime ? f.medianMs : measure == Spread ? f.spreadMs : f.accuracy;
            if (v && measure == Accuracy)
                *v *= 100.0;
            values[hand][finger] = v;
        }
    }
    const QString unit = measure == Accuracy ? QStringLiteral("%") : QStringLiteral("ms");
    m_picture->setValues(values, measure != Accuracy, unit, m_measure->currentText() + tr(": green is best, red is worst"));
}

void StatisticsWindow::renderCharts()
{
    const Statistics::Hands h = hands();
    const std::vector<Statistics::SeriesPoint>& points = m_figures.series;
    const QString xTitle = m_figures.perDay ? tr("Day") : tr("Run");
    // Many points: label some of them only, so the labels stay legible.
    const std::size_t labelEvery = std::max<std::size_t>(1, points.size() / 8);
    const auto fingerChart = [&](QChartView* view, const QString& title, bool accuracy) {
        QChart* chart = view->chart();
        chart->removeAllSeries();
        for (QAbstractAxis* axis : chart->axes()) {
            chart->removeAxis(axis); // the chart gives the axis back to us
            delete axis;
        }
        chart->setTitle(title);
        auto* x = new QCategoryAxis;
        x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        x->setTitleText(xTitle);
        for (std::size_t i = 0; i < points.size(); i += labelEvery)
            x->append(points[i].label, double(i));
        x->setRange(-0.5, std::max(0.5, double(points.size()) - 0.5));
        auto* y = new QValueAxis;
        y->setTitleText(accuracy ? tr("% correct") : tr("ms"));
        y->setLabelFormat(QStringLiteral("%d"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        double top = accuracy ? 100.0 : 0.0;
        double bottom = 100.0;
        for (int hand = 0; hand < 2; ++hand) {
            if (h != Statistics::Hands::Both && int(h) - 1 != hand)
                continue;
            for (int finger = 0; finger < 5; ++finger) {
                auto* series = new QLineSeries;
                series->setName((hand == 0 ? tr("L%1") : tr("R%1")).arg(finger + 1));
                QPen pen(kFingerColours[finger], 2);
                if (hand == 1)
                    pen.setStyle(Qt::DashLine);
                series->setPen(pen);
                series->setPointsVisible(points.size() < 40);
                for (std::size_t i = 0; i < points.size(); ++i) {
                    const std::optional<double>& v = accuracy ? points[i].accuracy[hand][finger] : points[i].medianMs[hand][finger];
                    if (v) {
                        const double value = accuracy ? *v * 100.0 : *v;
                        series->append(double(i), value);
                        top = std::max(top, value);
                        bottom = std::min(bottom, value);
                    }
                }
                chart->addSeries(series);
                series->attachAxis(x);
                series->attachAxis(y);
            }
        }
        // Accuracy lives near the top: the axis starts below the lowest value, not at 0.
        if (accuracy)
            y->setRange(std::max(0.0, std::floor(bottom / 10.0) * 10.0 - 10.0), 100.0);
        else {
            y->setRange(0, top > 0 ? top * 1.1 : 100.0);
            y->applyNiceNumbers();
        }
    };
    fingerChart(m_reactionView, tr("Median reaction time per finger (correct answers)"), false);
    fingerChart(m_accuracyView, tr("Accuracy per finger"), true);

    QChart* totals = m_totalsView->chart();
    totals->removeAllSeries();
    for (QAbstractAxis* axis : totals->axes()) {
        totals->removeAxis(axis); // the chart gives the axis back to us
        delete axis;
    }
    totals->setTitle(tr("Each run's total"));
    auto* x = new QDateTimeAxis;
    x->setFormat(QStringLiteral("MM-dd"));
    auto* y = new QValueAxis;
    y->setTitleText(tr("points"));
    y->setLabelFormat(QStringLiteral("%d"));
    totals->addAxis(x, Qt::AlignBottom);
    totals->addAxis(y, Qt::AlignLeft);
    qint64 first = 0;
    qint64 last = 0;
    double top = 0;
    bool any = false;
    int colour = 0;
    for (const char* e : {"random", "sequential", "memory"}) {
        const QString exercise = QString::fromLatin1(e);
        for (bool imported : {false, true}) {
            auto* series = new QScatterSeries;
            series->setName(exerciseCaption(exercise) + (imported ? tr(" (imported)") : QString()));
            series->setMarkerSize(imported ? 7 : 9);
            series->setMarkerShape(imported ? QScatterSeries::MarkerShapeRectangle : QScatterSeries::MarkerShapeCircle);
            series->setColor(kFingerColours[colour]);
            series->setBorderColor(imported ? Qt::gray : kFingerColours[colour].darker());
            for (const Statistics::RunTotal& t : m_figures.totals) {
                if (t.exercise != exercise || t.imported != imported)
                    continue;
                series->append(double(t.startedAt), t.total);
                first = any ? std::min(first, t.startedAt) : t.startedAt;
                last = any ? std::max(last, t.startedAt) : t.startedAt;
                top = std::max(top, t.total);
                any = true;
            }
            if (series->count() == 0) {
                delete series;
                continue;
            }
            totals->addSeries(series);
            series->attachAxis(x);
            series->attachAxis(y);
        }
        ++colour;
    }
    // A margin on both sides, so the first and last runs are not cut by the frame.
    const qint64 day = 24 * 3600 * 1000LL;
    const qint64 margin = std::max(day / 2, (last - first) / 25);
    // Days apart, the date says enough; within a day or two, the time tells the runs apart.
    x->setFormat(last - first + 2 * margin > 3 * day ? QStringLiteral("MM-dd") : QStringLiteral("MM-dd hh:mm"));
    x->setRange(QDateTime::fromMSecsSinceEpoch(any ? first - margin : m_sources.clock.now().toMSecsSinceEpoch() - day),
                QDateTime::fromMSecsSinceEpoch(any ? last + margin : m_sources.clock.now().toMSecsSinceEpoch()));
    y->setRange(0, std::max(10.0, top * 1.1));
    y->applyNiceNumbers();
}

bool StatisticsWindow::exportCsv(const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_exportError = file.errorString();
        return false;
    }
    file.write(Statistics::csv(m_runs, m_answers, hands()).toUtf8());
    if (!file.commit()) {
        m_exportError = file.errorString();
        return false;
    }
    return true;
}

void StatisticsWindow::chooseExportFile()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Export answers"), QDir::home().filePath(QStringLiteral("velmora-answers.csv")),
                                                      tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    if (!exportCsv(path))
        m_summary->setText(tr("The answers could not be written to \"%1\": %2").arg(QDir::toNativeSeparators(path), m_exportError));
}
