/*
 * Shows the answer history through a row of filters (name, exercise, hand, period and the measure
 * that shades the hands) and, in a scrolling area, a summary, the hands picture, the finger and
 * confusion tables, three charts, the confidence bars, and sections for evenness runs and tasks
 * with keys held. Reading is done by StatisticsWorker: each reread sends a Request built from the
 * filters and gets back a generation number, and any result whose generation is not the worker's
 * latest is dropped. Answers signalled by the recorder mark the figures stale and start a
 * single-shot timer; a reread caused by answers is held back while keys are still being played and
 * shown after a pause. render fills labels and tables at once and builds the four charts one per
 * event-loop turn, numbered by m_renderTurn so that a newer render stops an older chain; refreshed
 * is emitted after the last chart.
 */
#include "windows/statistics/StatisticsWindow.h"

#include "cores/exercise/ExerciseTable.h"
#include "cores/history/HistoryRecorder.h"
#include "platform/Clock.h"
#include "windows/statistics/ConfidenceBars.h"
#include "windows/statistics/HandsPicture.h"
#include "kit/Resources.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCategoryAxis>
#include <QDateTimeAxis>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>

namespace {

// A colour per finger, the same in every chart and for both hands, told apart by colour-blind
// eyes too (Okabe and Ito's palette); the hands differ in line and marker besides.
const QColor kFingerColours[5] = {QColor(0x00, 0x72, 0xb2), QColor(0xe6, 0x9f, 0x00), QColor(0x00, 0x9e, 0x73),
                                  QColor(0xcc, 0x79, 0xa7), QColor(0xd5, 0x5e, 0x00)};
// Large enough for the finger digit drawn in it.
constexpr int kMarkerSize = 12;
// Long enough that nothing blinks for a quick reading; a slow one shows how far it has come.
constexpr int kProgressAfterMs = 200;

// Stored as the Colour by box's item data; renderPicture turns it back into a Measure to pick the
// figure that shades the fingertips.
enum Measure { MedianTime, Accuracy, Spread };

// An exercise of a newer version's history, which has no row here, is named by its id.
QString exerciseCaption(const QString& exercise)
{
    // find returns null for an id the table does not know, and the id itself is then the caption.
    const ExerciseKind* kind = ExerciseTable::find(exercise);
    return kind ? kind->displayName() : exercise;
}

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Without ItemIsEditable the cell can be selected and copied from but not changed.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QString number(const std::optional<double>& v, int decimals = 0, double factor = 1.0)
{
    // The factor and decimals serve percentages: 0.873 with factor 100 and no decimals gives "87";
    // a missing figure gives a dash.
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
    // The chart made here stays with the view for the window's life; each render clears its series
    // and axes and fills it again.
    auto* view = new QChartView(new QChart(), parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setRenderHint(QPainter::Antialiasing);
    // Points taken away leave no trace of their edges behind.
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    QLegend* legend = view->chart()->legend();
    legend->setAlignment(Qt::AlignRight);
    legend->setMarkerShape(QLegend::MarkerShapeFromSeries);
    view->chart()->setMargins(QMargins(4, 4, 4, 4));
    // Tall enough for the legend of ten fingers; the window scrolls on a small screen.
    view->setMinimumSize(420, 330);
    return view;
}

// A marker for each point of a finger's line: a disc for the left hand, a square for the right.
QImage markerImage(const QColor& colour, bool square, const QString& mark)
{
    // Drawn at twice kMarkerSize, on a transparent ground so only the shape shows.
    QImage image(kMarkerSize * 2, kMarkerSize * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(140), 2));
    p.setBrush(square ? QBrush(Qt::white) : QBrush(colour));
    // The 3 px inset keeps the 2 px pen's stroke inside the image.
    const QRectF box(3, 3, image.width() - 6, image.height() - 6);
    if (square)
        p.drawRect(box);
    else
        p.drawEllipse(box);
    // The finger's digit in its marker: the five lines of a hand differ by more than colour.
    QFont digit;
    // The digit is 80 % of the box: 18 × 0.8 gives a 14 px digit.
    digit.setPixelSize(int(box.height() * 0.8));
    digit.setBold(true);
    p.setFont(digit);
    // A white digit on the filled disc, a darker shade of the finger's colour on the white square.
    p.setPen(square ? colour.darker(160) : QColor(Qt::white));
    p.drawText(box, Qt::AlignCenter, mark);
    return image;
}

QImage markerImage(const QColor& colour, bool square, int finger)
{
    return markerImage(colour, square, QString::number(finger));
}

// "+7.2 ms", "−3.0 ms": a lateness or a tie with its sign, early as plainly as late.
QString signedMs(double ms, int decimals)
{
    // The sign is chosen after rounding, so a value that prints as zero gets none: −0.04 at one
    // decimal gives "0.0 ms", not "−0.0 ms"; 7.24 gives "+7.2 ms" and −3 gives "−3.0 ms", with a
    // true minus sign.
    const QString magnitude = QString::number(std::abs(ms), 'f', decimals);
    const bool zero = magnitude.toDouble() == 0.0;
    return StatisticsWindow::tr("%1 ms").arg((zero ? QString() : ms > 0 ? QStringLiteral("+") : QStringLiteral("−")) + magnitude);
}

// The tasks of the hands chosen.
int tasksOf(const Ties::Result& ties, Statistics::Hands hands)
{
    // Both hands add the two counts; one hand takes its own count and 0 for the other.
    return (Statistics::handChosen(hands, 0) ? ties.handTasks[0] : 0) + (Statistics::handChosen(hands, 1) ? ties.handTasks[1] : 0);
}

// Rows of a fixed height for `lines` lines, columns as wide as their widest cell, measured once:
// sized to their contents the rows of a long history (a row a day) took the UI thread for tens
// of milliseconds at every layout.
void sizeOverTime(QTableWidget* table, int lines)
{
    const QFontMetrics metrics(table->font());
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A line's spacing per text line plus 6 px: the ties table asks for two lines, since its cells
    // hold the tie and the lifts on separate lines.
    table->verticalHeader()->setDefaultSectionSize(metrics.lineSpacing() * lines + 6);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Column widths are measured once here, after the cells are filled, and then held fixed.
    table->resizeColumnsToContents();
}

// A table of days or weeks down and fingers across, read like the finger table.
void setUpOverTimeTable(QTableWidget* table)
{
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setTabKeyNavigation(false);
    table->setWordWrap(true);
    table->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
}

// A step of 1, 2 or 5 times a power of ten that parts 0..top into about five: ticks at round values.
double niceStep(double top)
{
    // Worked: a top of 730 gives a rough step of 146, a power of 100, and 2 × 100 < 146 ≤ 2 × 100
    // fails while 2 × 100 = 200 ≥ 146, so 200. A top of 400 gives rough 80 and power 10; 5 × 10 is
    // still below 80, so the loop ends and 10 × 10 = 100 is returned. Tops under 1 count as 1,
    // giving 0.2.
    const double rough = std::max(top, 1.0) / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double m : {1.0, 2.0, 5.0}) {
        if (m * power >= rough)
            return m * power;
    }
    return 10.0 * power;
}

// Ticks at whole multiples of `step` from 0; the range a little beyond them so that dots on the
// first and last tick are drawn whole.
void roundTicks(QValueAxis* axis, double low, double high, double step)
{
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(QStringLiteral("%d"));
    // The range reaches 8 % of a step past each end: with step 200 the axis runs from −16 to 816
    // for ticks 0 to 800.
    const double pad = step * 0.08;
    axis->setRange(low - pad, high + pad);
}

void clearChart(QChart* chart)
{
    // removeAllSeries also deletes the series, so no series outlives its chart's render.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis); // the chart gives the axis back to us
        delete axis;
    }
}

} // namespace

StatisticsWindow::StatisticsWindow(StatisticsSources sources, QWidget* parent)
    : QWidget(parent, Qt::Window), m_sources(std::move(sources)),
      m_worker(new StatisticsWorker(m_sources.historyPath, m_sources.logPath, this))
{
    ensureResources(); // the hand picture
    setObjectName(QStringLiteral("statisticsWindow"));
    setWindowTitle(tr("Statistics"));
    setWindowIcon(QIcon(QStringLiteral(":/hand.svg")));
    // Builds the filter boxes and the Export button first: the filter row and the summary row
    // below take them as they are.
    buildFilters();

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_summary->setWordWrap(true);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgReading"));
    m_progress->setMaximumWidth(220);
    // Hidden until m_showProgress fires, so a quick reading never shows it.
    m_progress->hide();
    m_empty = new QLabel(this);
    m_empty->setObjectName(QStringLiteral("lblEmpty"));
    m_empty->setWordWrap(true);
    // Rich text so that the link in the message is live; it calls showHelp only when the sources
    // supply one.
    m_empty->setTextFormat(Qt::RichText);
    m_empty->setText(
        tr("<b>No answers here yet.</b> Open an exercise from the Test menu, choose Start and answer with the finger "
           "keys: every answer is kept and shown here, finger by finger. A good answer comes within the level's pace: "
           "before the first tick it earns all 5 points, and each tick costs one. <a href=\"help\">How to read the "
           "statistics</a>"));
    m_empty->hide();
    connect(m_empty, &QLabel::linkActivated, this, [this] {
        if (m_sources.showHelp)
            m_sources.showHelp();
    });
    m_weakest = new QLabel(this);
    m_weakest->setObjectName(QStringLiteral("lblWeakest"));
    m_weakest->setWordWrap(true);
    QFont big = m_weakest->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    m_weakest->setFont(big);
    m_picture = new HandsPicture(this);

    // Ten rows, left 1 to 5 then right 1 to 5, and seven columns; renderFingers hides columns 5
    // and 6, the touch columns, when nothing was played on a piano.
    m_fingers = new QTableWidget(10, 7, this);
    m_fingers->setObjectName(QStringLiteral("tblFingers"));
    m_fingers->setHorizontalHeaderLabels({tr("Answers"), tr("% correct"), tr("Median ms"), tr("Spread ms"), tr("Points"),
                                          tr("Velocity"), tr("Velocity spread")});
    m_fingers->horizontalHeaderItem(2)->setToolTip(
        tr("Median time of the correct answers. A good one is within the level's pace: an answer before the first tick "
           "earns all 5 points, one less for each tick."));
    m_fingers->horizontalHeaderItem(3)->setToolTip(tr("Interquartile range of the correct answers' times"));
    m_fingers->horizontalHeaderItem(4)->setToolTip(
        tr("Mean points per answer. The last task of a random run earns nothing by the rules; it is left out here "
           "(marked last_task in the exported file)."));
    m_fingers->horizontalHeaderItem(5)->setToolTip(tr("Mean velocity (1-127) of the correct answers played on a piano"));
    m_fingers->horizontalHeaderItem(6)->setToolTip(
        tr("Standard deviation of those velocities: the smaller, the more even the finger's touch (from two answers on)"));
    // The same ten labels serve as the finger and confusion tables' rows and as the lateness and
    // ties tables' columns, in the same left-then-right order.
    QStringList fingerRows;
    for (int hand = 0; hand < 2; ++hand) {
        for (int finger = 1; finger <= 5; ++finger)
            fingerRows << (hand == 0 ? tr("Left %1") : tr("Right %1")).arg(finger);
    }
    m_fingers->setVerticalHeaderLabels(fingerRows);

    // Six columns: fingers 1 to 5 at 0 to 4 and "no finger" at 5, where renderConfusion puts its
    // moved = 0 counts.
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
        // Arrows move within a table; Tab goes on to the next control.
        table->setTabKeyNavigation(false);
    }
    m_confusionText = new QLabel(this);
    m_confusionText->setObjectName(QStringLiteral("lblConfusion"));
    m_confusionText->setWordWrap(true);

    m_bars = new ConfidenceBars(this);
    m_focus = new QLabel(this);
    m_focus->setObjectName(QStringLiteral("lblFocus"));
    m_focus->setWordWrap(true);
    m_bars->setAccessibleName(tr("Each finger against the target"));
    m_bars->setAccessibleDescription(tr("Each finger's smoothed time against its target, the rest of its hand's"));
    m_focus->setAccessibleDescription(tr("The fingers the random test asks more often"));
    m_forecast = new QLabel(this);
    m_forecast->setObjectName(QStringLiteral("lblForecast"));
    m_forecast->setWordWrap(true);
    m_forecast->setAccessibleDescription(tr("How many more runs until the weakest finger keeps up with its hand, at this rate"));

    m_reactionView = chartView("chartReaction", this);
    m_accuracyView = chartView("chartAccuracy", this);
    m_totalsView = chartView("chartTotals", this);

    // The exercises that keep figures of their own: the evenness runs and the tasks with keys held.
    m_evennessTitle = new QLabel(this);
    m_evennessTitle->setObjectName(QStringLiteral("lblEvennessTitle"));
    QFont sectionFont = m_evennessTitle->font();
    sectionFont.setPointSizeF(sectionFont.pointSizeF() * 1.2);
    sectionFont.setBold(true);
    m_evennessTitle->setFont(sectionFont);
    m_evennessTitle->setAccessibleDescription(tr("The evenness runs counted below"));
    m_spreadView = chartView("chartSpread", this);
    m_spreadView->setAccessibleName(tr("Timing spread per day"));
    m_spreadView->setAccessibleDescription(
        tr("One line per hand: the standard deviation of the intervals between notes, by day, and the line at 10 ms from "
           "which unevenness is heard"));
    m_latenessTitle = new QLabel(tr("Each finger's lateness per day, against its hand's line (bold: 10 ms or more, "
                                    "enough to hear)"),
                                 this);
    m_latenessTitle->setObjectName(QStringLiteral("lblLatenessTitle"));
    m_latenessTitle->setWordWrap(true);
    // No rows yet: renderLateness sets one per day from the evenness figures.
    m_lateness = new QTableWidget(0, 10, this);
    m_lateness->setObjectName(QStringLiteral("tblLateness"));
    m_lateness->setHorizontalHeaderLabels(fingerRows);
    m_lateness->setAccessibleName(tr("Each finger's lateness per day"));
    m_lateness->setAccessibleDescription(
        tr("One row per day, one column per finger: its mean lateness in ms against its hand's line, + late, − early"));
    m_latenessTitle->setBuddy(m_lateness);
    setUpOverTimeTable(m_lateness);

    m_tiesTitle = new QLabel(this);
    m_tiesTitle->setObjectName(QStringLiteral("lblTiesTitle"));
    m_tiesTitle->setFont(sectionFont);
    m_tiesTitle->setAccessibleDescription(tr("The tasks with keys held counted below"));
    m_tiesNote = new QLabel(tr("Per finger: its median strike with the others held minus its median in the random test, "
                               "where nothing is held (the tie: the more, the more the finger is tied to its "
                               "neighbours), and its lifts per 100 tasks in which it held. Per day; per week when "
                               "the runs span more than two weeks."),
                            this);
    m_tiesNote->setObjectName(QStringLiteral("lblTiesNote"));
    m_tiesNote->setWordWrap(true);
    m_tiesNote->setAccessibleDescription(tr("How to read the ties"));
    // The first column counts the tasks; the ten finger columns follow at 1 to 10, an offset
    // renderTies keeps.
    m_tiesTable = new QTableWidget(0, 11, this);
    m_tiesTable->setObjectName(QStringLiteral("tblTies"));
    m_tiesTable->setHorizontalHeaderLabels(QStringList{tr("Tasks")} + fingerRows);
    m_tiesTable->setAccessibleName(tr("Ties between fingers"));
    m_tiesTable->setAccessibleDescription(
        tr("One row per day or week, one column per finger: the tie in ms and the lifts per 100 tasks held"));
    setUpOverTimeTable(m_tiesTable);

    // What a screen reader says; the charts' names follow their titles as they are drawn.
    m_summary->setAccessibleDescription(tr("What the figures count"));
    m_empty->setAccessibleDescription(tr("What to do first"));
    m_progress->setAccessibleName(tr("Reading the history"));
    m_progress->setAccessibleDescription(tr("Runs read so far"));
    m_weakest->setAccessibleDescription(tr("The finger that stands out from the rest of its hand"));
    m_picture->setAccessibleName(tr("Both hands"));
    m_fingers->setAccessibleName(tr("Each finger"));
    m_fingers->setAccessibleDescription(
        tr("One row per finger: answers, share correct, median and spread of the times, points, velocity"));
    m_confusion->setAccessibleName(tr("Which finger moved (rows: asked; columns: released)"));
    m_confusion->setAccessibleDescription(m_confusion->toolTip());
    m_confusionText->setAccessibleDescription(tr("The most frequent confusion, in words"));
    const QString sameAsTable = tr("One line per finger, by day or by run; the table Each finger holds its figures");
    m_reactionView->setAccessibleName(tr("Median reaction time per finger (correct answers)"));
    m_reactionView->setAccessibleDescription(sameAsTable);
    m_accuracyView->setAccessibleName(tr("Accuracy per finger"));
    m_accuracyView->setAccessibleDescription(sameAsTable);
    m_totalsView->setAccessibleName(tr("Each run's total"));
    m_totalsView->setAccessibleDescription(tr("One mark per run, its shape telling the exercise"));

    auto* left = new QVBoxLayout;
    left->addWidget(m_weakest);
    left->addWidget(m_picture, 1);
    auto* fingersTitle = new QLabel(tr("Each finger"), this);
    fingersTitle->setBuddy(m_fingers);
    left->addWidget(fingersTitle);
    left->addWidget(m_fingers);
    auto* confusionTitle = new QLabel(tr("Which finger moved (rows: asked; columns: released)"), this);
    confusionTitle->setBuddy(m_confusion);
    left->addWidget(confusionTitle);
    left->addWidget(m_confusionText);
    left->addWidget(m_confusion);
    m_barsTitle = new QLabel(tr("Each finger's smoothed time against the rest of its hand (all exercises of this name)"), this);
    auto* right = new QVBoxLayout;
    right->addWidget(m_reactionView, 1);
    right->addWidget(m_accuracyView, 1);
    right->addWidget(m_totalsView, 1);
    // Below the charts: the left column is the taller, so this takes no height from the window.
    m_barsTitle->setBuddy(m_bars);
    right->addWidget(m_barsTitle);
    right->addWidget(m_bars);
    right->addWidget(m_focus);
    right->addWidget(m_forecast);
    auto* body = new QHBoxLayout;
    // The figures column and the charts column share the width 5 to 6.
    body->addLayout(left, 5);
    body->addLayout(right, 6);

    auto* filters = new QHBoxLayout;
    // Each label is its box's buddy, so the label's &-letter moves the focus to the box.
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
    m_name->setAccessibleDescription(tr("Whose answers are counted: the name given under User > New"));
    m_exercise->setAccessibleDescription(tr("Which exercise's answers are counted"));
    m_hand->setAccessibleDescription(tr("Which hand's answers are counted"));
    m_period->setAccessibleDescription(tr("Since when answers are counted"));
    m_measure->setAccessibleDescription(tr("What shades the fingertips in the picture of the hands"));

    // Below the filters everything scrolls: on a small screen the tables and charts need more room
    // than there is.
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    // Export beside the count of what it writes; the filters' row stays within a small screen.
    auto* summary = new QHBoxLayout;
    summary->addWidget(m_summary, 1);
    summary->addWidget(m_progress);
    summary->addWidget(m_export);
    contentLayout->addLayout(summary);
    contentLayout->addWidget(m_empty);
    // The answers' sections share one widget so that render can hide them all at once when only
    // evenness or ties figures exist.
    m_answersBody = new QWidget;
    m_answersBody->setLayout(body);
    body->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(m_answersBody, 1);
    m_evennessSection = new QWidget;
    auto* evenness = new QVBoxLayout(m_evennessSection);
    evenness->setContentsMargins(0, 8, 0, 0);
    evenness->addWidget(m_evennessTitle);
    evenness->addWidget(m_spreadView);
    evenness->addWidget(m_latenessTitle);
    evenness->addWidget(m_lateness, 0, Qt::AlignLeft);
    contentLayout->addWidget(m_evennessSection);
    m_tiesSection = new QWidget;
    auto* ties = new QVBoxLayout(m_tiesSection);
    ties->setContentsMargins(0, 8, 0, 0);
    ties->addWidget(m_tiesTitle);
    ties->addWidget(m_tiesNote);
    ties->addWidget(m_tiesTable, 0, Qt::AlignLeft);
    contentLayout->addWidget(m_tiesSection);
    // Both sections stay hidden until render finds runs of their kind.
    m_evennessSection->hide();
    m_tiesSection->hide();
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
    // The window opens at 1280 × 900 when the screen has room for it, and maximised otherwise.
    if (preferred.width() <= available.width() && preferred.height() <= available.height())
        resize(preferred);
    else
        setWindowState(Qt::WindowMaximized);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // Enter presses Export when it has the focus, as in a dialog (a plain window's buttons take Space only).
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), m_export);
        // WidgetShortcut: Return and Enter act only while Export has the focus, so they do nothing
        // elsewhere in the window.
        enter->setContext(Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, m_export, &QPushButton::animateClick);
    }

    m_refreshSoon = new QTimer(this);
    m_refreshSoon->setSingleShot(true);
    m_refreshSoon->setInterval(kRefreshMs);
    connect(m_refreshSoon, &QTimer::timeout, this, [this] {
        // While hidden, or with nothing new, the timer does nothing; showEvent rereads when the
        // window is shown stale.
        if (!isVisible() || !m_stale)
            return;
        // A reading under way finishes first: restarted at every answer, a long one never would.
        if (m_worker->busy())
            m_refreshSoon->start();
        else
            reread(true);
    });
    m_holdForQuiet = new QTimer(this);
    m_holdForQuiet->setSingleShot(true);
    connect(m_holdForQuiet, &QTimer::timeout, this, [this] {
        // Taken out first: received() lets go of what it holds.
        if (const std::unique_ptr<StatisticsWorker::Result> held = std::move(m_held))
            received(*held);
    });
    m_showProgress = new QTimer(this);
    m_showProgress->setSingleShot(true);
    m_showProgress->setInterval(kProgressAfterMs);
    connect(m_showProgress, &QTimer::timeout, this, [this] {
        // A 0..0 range makes the bar a busy indicator; showProgress gives it its true range once
        // the worker reports counts.
        m_progress->setRange(0, 0); // busy until the first figure of progress
        m_progress->show();
        m_summary->setText(tr("Reading the history…"));
    });
    connect(m_worker, &StatisticsWorker::computed, this, &StatisticsWindow::received);
    connect(m_worker, &StatisticsWorker::progress, this, &StatisticsWindow::showProgress);
    connect(m_worker, &StatisticsWorker::exported, this, &StatisticsWindow::exportDone);
    // Without a recorder the window only rereads when its filters change or it is shown.
    if (m_sources.recorder)
        connect(m_sources.recorder, &HistoryRecorder::recorded, this, &StatisticsWindow::answered);
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::buildFilters()
{
    m_name = new QComboBox(this);
    m_name->setObjectName(QStringLiteral("cboName"));
    m_name->setMinimumContentsLength(12);
    m_exercise = new QComboBox(this);
    m_exercise->setObjectName(QStringLiteral("cboExercise"));
    // An empty id stands for every exercise in the request's filter.
    m_exercise->addItem(tr("All exercises"), QString());
    for (const ExerciseKind& kind : ExerciseTable::all())
        m_exercise->addItem(kind.displayName(), kind.id);
    m_hand = new QComboBox(this);
    m_hand->setObjectName(QStringLiteral("cboHand"));
    // The Hands value is stored as an int and read back by hands().
    m_hand->addItem(tr("Both hands"), int(Statistics::Hands::Both));
    m_hand->addItem(tr("Left hand"), int(Statistics::Hands::Left));
    m_hand->addItem(tr("Right hand"), int(Statistics::Hands::Right));
    m_period = new QComboBox(this);
    m_period->setObjectName(QStringLiteral("cboPeriod"));
    // The period's data goes to Statistics::choosePeriod: −1 the last run, 7 or 30 the last days,
    // 0 everything.
    m_period->addItem(tr("Last run"), -1);
    m_period->addItem(tr("Last 7 days"), 7);
    m_period->addItem(tr("Last 30 days"), 30);
    m_period->addItem(tr("All"), 0);
    // Index 3 is "All", the period shown when the window opens.
    m_period->setCurrentIndex(3);
    m_measure = new QComboBox(this);
    m_measure->setObjectName(QStringLiteral("cboMeasure"));
    m_measure->addItem(tr("Median reaction time"), MedianTime);
    m_measure->addItem(tr("Accuracy"), Accuracy);
    m_measure->addItem(tr("Spread"), Spread);
    m_export = new QPushButton(tr("E&xport CSV…"), this);
    m_export->setObjectName(QStringLiteral("btnExport"));
    m_export->setAccessibleDescription(tr("Writes the answers counted here to a CSV file"));
    connect(m_export, &QPushButton::clicked, this, &StatisticsWindow::chooseExportFile);
    for (QComboBox* box : {m_name, m_exercise, m_hand, m_period})
        connect(box, &QComboBox::activated, this, &StatisticsWindow::refresh);
    // The measure only reshades the picture from figures already held; no reread is needed.
    connect(m_measure, &QComboBox::activated, this, &StatisticsWindow::renderPicture);
}

void StatisticsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Reads on the first showing, and again when answers came in while the window was hidden.
    if (!m_loaded || m_stale)
        refresh();
}

void StatisticsWindow::fillNames(const QStringList& found, const QString& chosen)
{
    QStringList names = found;
    // The current name first, when there is anything of it to show.
    const QString current = m_sources.currentName ? m_sources.currentName() : QString();
    // The current name goes first: moved up when it is in the list, and added alone when the list
    // is empty, even when it is empty itself. With found {"B", "A"} and current "A" the box shows
    // A, B; a current name absent from a non-empty list is not added.
    if (names.removeAll(current) > 0 || names.isEmpty())
        names.prepend(current);
    QStringList shown;
    for (int i = 0; i < m_name->count(); ++i)
        shown << m_name->itemData(i).toString();
    // Nothing changed: leaving the box alone keeps the choice and the open list undisturbed.
    if (shown == names && m_name->currentData().toString() == chosen)
        return;
    m_name->clear();
    for (const QString& n : names)
        m_name->addItem(n.isEmpty() ? tr("(no name)") : n, n);
    // A chosen name no longer found falls back to the first entry.
    m_name->setCurrentIndex(std::max(0, m_name->findData(chosen)));
}

Statistics::Hands StatisticsWindow::hands() const
{
    return Statistics::Hands(m_hand->currentData().toInt());
}

StatisticsWorker::Request StatisticsWindow::request() const
{
    StatisticsWorker::Request r;
    r.hands = hands();
    // Before the first result, or with the box empty, the worker picks the name itself, preferring
    // the current user's; after that the box's choice is sent.
    if (m_loaded && m_name->currentIndex() >= 0) {
        r.filter.name = m_name->currentData().toString();
    } else {
        r.chooseName = true;
        r.preferredName = m_sources.currentName ? m_sources.currentName() : QString();
    }
    r.filter.exercise = m_exercise->currentData().toString();
    // The period filter is worked out against the sources' clock, the same clock the totals chart
    // uses for its empty range.
    Statistics::choosePeriod(r.filter, m_period->currentData().toInt(), m_sources.clock.now());
    return r;
}

void StatisticsWindow::refresh()
{
    reread(false);
}

void StatisticsWindow::reread(bool forAnswers)
{
    // Cleared before the reading starts, so answers that come in while it runs set it again and
    // received schedules another round.
    m_stale = false;
    m_waiting = true;
    // A result held from an older reading is dropped: the new generation replaces it.
    m_held.reset();
    m_holdForQuiet->stop();
    const int generation = m_worker->compute(request());
    // Only a reading started by answers keeps its generation here; 0 otherwise, so only such a
    // reading is ever held back in received.
    m_forAnswers = forAnswers ? generation : 0;
    // New answers update figures already on show: no progress to watch then, nothing that moves.
    if (!forAnswers && !m_showProgress->isActive() && m_progress->isHidden())
        m_showProgress->start();
}

void StatisticsWindow::setRefreshInterval(int ms)
{
    m_refreshSoon->setInterval(ms);
}

void StatisticsWindow::answered()
{
    // Restarted at every answer: received measures the pause in playing from here.
    m_lastAnswer.start();
    m_stale = true;
    // A running timer is not restarted, so a steady stream of answers still gets a reread every
    // interval.
    if (isVisible() && !m_refreshSoon->isActive())
        m_refreshSoon->start();
}

void StatisticsWindow::showProgress(int generation, int done, int total)
{
    // Counts from an older reading, or arriving after its result, are ignored.
    if (generation != m_worker->latest() || !m_waiting)
        return;
    // At least 1, because a 0..0 range would turn the bar back into a busy indicator; the value is
    // capped at the total.
    m_progress->setRange(0, std::max(1, total));
    m_progress->setValue(std::min(done, total));
    m_progress->setFormat(tr("%v of %m runs"));
}

void StatisticsWindow::received(const StatisticsWorker::Result& result)
{
    // A result of filters since changed: the newer one is on its way.
    if (result.generation != m_worker->latest())
        return;
    // Figures read for new answers wait for a pause in the playing: building the charts takes the
    // UI thread for a moment, and a key pressed meanwhile would wait for it.
    if (result.generation == m_forAnswers && m_lastAnswer.isValid() && m_lastAnswer.elapsed() < kQuietMs) {
        // Only the first result of a generation is copied; the timer is set to what remains of the
        // pause plus 1 ms, so that when it fires elapsed() is past kQuietMs and the result goes
        // through.
        if (!m_held || m_held->generation != result.generation)
            m_held = std::make_unique<StatisticsWorker::Result>(result);
        m_holdForQuiet->start(int(kQuietMs - m_lastAnswer.elapsed()) + 1);
        return;
    }
    m_held.reset();
    m_waiting = false;
    m_showProgress->stop();
    m_progress->hide();
    m_error = result.error;
    // The first result brings the worker's own choice of name; after that the user's choice in the
    // box is kept.
    fillNames(result.names, m_loaded ? m_name->currentData().toString() : result.name);
    m_loaded = true;
    m_figures = result.figures;
    m_practice = result.practice;
    m_evenness = result.evenness;
    m_ties = result.ties;
    render();
    // Answers given while it read are read at the next turn.
    if (m_stale && isVisible() && !m_refreshSoon->isActive())
        m_refreshSoon->start();
}

void StatisticsWindow::render()
{
    renderSummary();
    // Tie figures count only when some period has tasks for the hands chosen.
    const bool evennessShown = m_evenness.runs > 0;
    const bool tiesShown = std::any_of(m_ties.periods.begin(), m_ties.periods.end(),
                                       [this](const Ties::Period& p) { return tasksOf(p.ties, hands()) > 0; });
    // Evenness runs keep no answers: with them alone the window is not empty, and the answers'
    // sections, which would show nothing, make way for theirs.
    const bool onlyOwnFigures = m_figures.answers == 0 && m_error.isEmpty() && (evennessShown || tiesShown);
    // With no answers and no error: evenness or ties figures alone give onlyOwnFigures, neither
    // gives empty; the two are never both true. An error with no answers counts as neither, so the
    // answers' part stays up with the error in the summary.
    const bool empty = m_figures.answers == 0 && m_error.isEmpty() && !onlyOwnFigures;
    m_answersBody->setVisible(!onlyOwnFigures);
    if (onlyOwnFigures)
        m_summary->clear(); // "0 answers in 0 runs" above figures of runs that keep none would mislead
    m_evennessSection->setVisible(evennessShown);
    m_tiesSection->setVisible(tiesShown);
    m_empty->setVisible(empty);
    m_weakest->setText(empty ? QString() : m_figures.weakest);
    m_weakest->setVisible(!empty);
    m_confusionText->setText(m_figures.confusionText);
    m_bars->setOutlook(m_practice);
    m_bars->setVisible(!empty);
    m_barsTitle->setVisible(!empty);
    m_focus->setText(empty ? QString() : m_practice.focusText);
    m_focus->setVisible(!empty);
    m_forecast->setText(m_practice.forecastText);
    m_forecast->setVisible(!empty && !m_practice.forecastText.isEmpty());
    // Export writes answers, so it is off when none are counted.
    m_export->setEnabled(m_figures.answers > 0);
    // Filled with their sections' sizes held, then sized once: sized to their contents all along,
    // every cell and every hidden row laid the table out again (13 ms for the two).
    for (QTableWidget* table : {m_fingers, m_confusion}) {
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }
    for (QTableWidget* table : {m_lateness, m_tiesTable}) {
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }
    renderFingers();
    renderConfusion();
    renderLateness();
    renderTies();
    sizeSections(m_fingers, QHeaderView::ResizeToContents);
    sizeSections(m_confusion, QHeaderView::Stretch);
    sizeOverTime(m_lateness, 1);
    sizeOverTime(m_tiesTable, 2);
    // Drawn with the tables, before the charts, from the same figures.
    renderPicture();
    // A chart a turn of the event loop, each painted before the next is built: a key pressed
    // meanwhile waits for one chart at most, not for all of them.
    m_rendering = true;
    // Each render takes a new turn number, so a chart chain still running for older figures stops
    // at its next step.
    renderCharts(++m_renderTurn, 0);
}

void StatisticsWindow::renderCharts(int turn, int which)
{
    // Each next chart is posted after the paint the last one asked for.
    QTimer::singleShot(0, this, [this, turn, which] {
        // Charts are built in order: 0 the reaction times, 1 the accuracy, 2 the run totals, 3 the
        // evenness spread.
        if (turn != m_renderTurn)
            return; // newer figures have begun their own
        renderChart(which);
        if (which < 3) {
            renderCharts(turn, which + 1);
            return;
        }
        m_rendering = false;
        // Emitted only after the last chart of the newest render.
        emit refreshed();
    });
}

void StatisticsWindow::renderSummary()
{
    // An error takes the summary's place; the counts are not shown beside it.
    if (!m_error.isEmpty()) {
        m_summary->setText(m_error);
        return;
    }
    // Each count picks its own text for one and for more, "1 answer in 3 runs"; the two are joined
    // by the "%1 in %2" pattern.
    QString summary = tr("%1 in %2").arg((m_figures.answers == 1 ? tr("%n answer", nullptr, m_figures.answers) : tr("%n answers", nullptr, m_figures.answers)),
                                         (m_figures.runs == 1 ? tr("%n run", nullptr, m_figures.runs) : tr("%n runs", nullptr, m_figures.runs)));
    if (m_figures.importedRuns > 0)
        summary += (m_figures.importedRuns == 1 ? tr("; %n earlier run from the results log", nullptr, m_figures.importedRuns) : tr("; %n earlier runs from the results log", nullptr, m_figures.importedRuns));
    if (m_figures.notJudged > 0) {
        summary += (m_figures.notJudged == 1 ? tr("; %n key while a memory pattern showed, not counted", nullptr, m_figures.notJudged) : tr("; %n keys while a memory pattern showed, not counted", nullptr, m_figures.notJudged));
    }
    m_summary->setText(summary);
}

void StatisticsWindow::renderFingers()
{
    const Statistics::Hands h = hands();
    bool played = false;
    for (int hand = 0; hand < 2; ++hand) {
        const bool shown = Statistics::handChosen(h, hand);
        for (int finger = 0; finger < 5; ++finger) {
            const int row = hand * 5 + finger;
            // The other hand's rows are filled too, only hidden, so switching the hand shows them
            // without waiting.
            m_fingers->setRowHidden(row, !shown);
            const Statistics::FingerFigures& f = m_figures.fingers[hand][finger];
            m_fingers->setItem(row, 0, cell(QString::number(f.answers)));
            m_fingers->setItem(row, 1, cell(number(f.accuracy, 0, 100.0)));
            m_fingers->setItem(row, 2, cell(number(f.medianMs)));
            m_fingers->setItem(row, 3, cell(number(f.spreadMs)));
            m_fingers->setItem(row, 4, cell(number(f.meanPoints, 2)));
            m_fingers->setItem(row, 5, cell(number(f.meanVelocity)));
            m_fingers->setItem(row, 6, cell(number(f.velocitySpread, 1)));
            // A velocity counts only for a shown hand, so the touch columns follow the hand filter
            // too.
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
    for (int hand = 0; hand < 2; ++hand) {
        const bool shown = Statistics::handChosen(h, hand);
        for (int asked = 0; asked < 5; ++asked) {
            const int row = hand * 5 + asked;
            m_confusion->setRowHidden(row, !shown);
            for (int moved = 0; moved <= 5; ++moved) {
                // "no finger" (moved 0) goes to the last column, finger k to column k − 1. The
                // right finger for the second hand's third finger is moved 3, row 5 + 2 = 7,
                // column 2.
                const int column = moved == 0 ? 5 : moved - 1;
                const int n = m_figures.confusion[hand][asked][moved];
                QTableWidgetItem* item = cell(n ? QString::number(n) : QString());
                const Statistics::ConfusionCell here{hand, asked + 1, moved};
                const std::vector<Statistics::ConfusionCell>& top = m_figures.topConfusions;
                // The diagonal, where the finger asked is the one that moved, holds the right
                // answers and gets green text instead of the highlight.
                if (moved == asked + 1) {
                    item->setForeground(QColor(0x00, 0x5a, 0x32));
                } else if (std::find(top.begin(), top.end(), here) != top.end()) {
                    // The cells the sentence names, by the core's one rule.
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
        // Here the Hands value less one is taken as the hand index; a hand not chosen keeps
        // nullopt and is drawn white.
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
    const QString unit = measure == Accuracy ? QStringLiteral("%") : tr("ms");
    // Only accuracy is better when higher; times and spreads are better when lower.
    m_picture->setValues(values, measure != Accuracy, unit, m_measure->currentText() + tr(": light is best, dark is worst"));
}

void StatisticsWindow::renderChart(int which)
{
    const Statistics::Hands h = hands();
    const std::vector<Statistics::SeriesPoint>& points = m_figures.series;
    bool grouped = false;
    for (const Statistics::SeriesPoint& p : points)
        grouped = grouped || (!m_figures.perDay && p.runs > 1);
    // No title without points: an empty chart has nothing to name.
    const QString xTitle = points.empty() ? QString() : m_figures.perDay ? tr("Day") : grouped ? tr("Runs") : tr("Run");
    // Many points: label some of them only, so the labels stay legible.
    const std::size_t labelEvery = std::max<std::size_t>(1, points.size() / 8);
    const auto fingerChart = [&](QChartView* view, const QString& title, bool accuracy) {
        QChart* chart = view->chart();
        clearChart(chart);
        chart->setTitle(title);
        view->setAccessibleName(title);
        auto* x = new QCategoryAxis;
        x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        x->setTitleText(xTitle);
        for (std::size_t i = 0; i < points.size(); i += labelEvery)
            x->append(points[i].label, double(i));
        // Half a step beyond the first and last point, so their markers are not cut; with no
        // points the axis still spans −0.5 to 0.5.
        x->setRange(-0.5, std::max(0.5, double(points.size()) - 0.5));
        auto* y = new QValueAxis;
        y->setTitleText(accuracy ? tr("% correct") : tr("ms"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        // top starts at 0 and bottom at 100, so bottom only falls to the lowest accuracy and top
        // only rises to the highest value.
        double top = 0.0;
        double bottom = 100.0;
        for (int hand = 0; hand < 2; ++hand) {
            if (h != Statistics::Hands::Both && int(h) - 1 != hand)
                continue;
            for (int finger = 0; finger < 5; ++finger) {
                auto* series = new QLineSeries;
                series->setName((hand == 0 ? tr("L%1") : tr("R%1")).arg(finger + 1));
                // Left and right differ in line and marker, not in colour alone; a marker on every
                // point shows a lone point too.
                QPen pen(kFingerColours[finger], 2);
                pen.setStyle(hand == 0 ? Qt::SolidLine : Qt::DashLine);
                series->setPen(pen);
                series->setMarkerSize(kMarkerSize);
                series->setLightMarker(markerImage(kFingerColours[finger], hand == 1, finger + 1));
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
        // Accuracy lives near the top: the axis starts at the ten below the lowest value.
        if (accuracy)
            roundTicks(y, std::max(0.0, std::floor((bottom - 1.0) / 10.0) * 10.0), 100.0, 10.0);
        else {
            // A top of 730 ms gives step 200 and 730 × 1.05 = 766.5 rounds up to 800. With no
            // values the step comes from 100, which is 20, and the axis runs 0 to 20.
            const double step = niceStep(top > 0 ? top : 100.0);
            roundTicks(y, 0.0, std::ceil(std::max(top, 1.0) * 1.05 / step) * step, step);
        }
    };
    if (which == 0) {
        fingerChart(m_reactionView, tr("Median reaction time per finger (correct answers)"), false);
        // A repaint of the whole viewport is asked for, so the chart is painted before the next
        // one is built.
        m_reactionView->viewport()->update();
        return;
    }
    if (which == 1) {
        fingerChart(m_accuracyView, tr("Accuracy per finger"), true);
        m_accuracyView->viewport()->update();
        return;
    }
    // Turn 3 is the spread chart; turn 2 goes on to the totals below.
    if (which == 3) {
        renderSpread();
        return;
    }

    QChart* totals = m_totalsView->chart();
    clearChart(totals);
    QString title = h == Statistics::Hands::Left ? tr("Each run's points, left hand")
        : h == Statistics::Hands::Right           ? tr("Each run's points, right hand")
                                                  : tr("Each run's total");
    if (m_figures.totalsGrouped)
        title += tr(" (where there are many, each dot is the mean of consecutive runs)");
    totals->setTitle(title);
    m_totalsView->setAccessibleName(title);
    auto* x = new QDateTimeAxis;
    x->setFormat(QStringLiteral("MM-dd"));
    auto* y = new QValueAxis;
    y->setTitleText(tr("points"));
    totals->addAxis(x, Qt::AlignBottom);
    totals->addAxis(y, Qt::AlignLeft);
    qint64 first = 0;
    qint64 last = 0;
    double top = 0;
    bool any = false;
    int colour = 0;
    // Two series per exercise, its own runs and the imported ones; totals of an id absent from the
    // table are not drawn. The colour index moves once per exercise, and shapes and colours cycle
    // six and five long.
    for (const ExerciseKind& kind : ExerciseTable::all()) {
        const QString& exercise = kind.id;
        for (bool imported : {false, true}) {
            auto* series = new QScatterSeries;
            series->setName(exerciseCaption(exercise) + (imported ? tr(" (imported)") : QString()));
            // Each exercise its own shape, not its colour alone; imported runs hollow.
            static constexpr QScatterSeries::MarkerShape kShapes[] = {
                QScatterSeries::MarkerShapeCircle, QScatterSeries::MarkerShapeRectangle, QScatterSeries::MarkerShapeTriangle,
                QScatterSeries::MarkerShapeStar, QScatterSeries::MarkerShapePentagon, QScatterSeries::MarkerShapeRotatedRectangle};
            series->setMarkerSize(10);
            series->setMarkerShape(kShapes[colour % std::size(kShapes)]);
            const QColor& shade = kFingerColours[colour % std::size(kFingerColours)];
            series->setColor(imported ? QColor(Qt::white) : shade);
            series->setBorderColor(shade.darker(130));
            for (const Statistics::RunTotal& t : m_figures.totals) {
                if (t.exercise != exercise || t.imported != imported)
                    continue;
                series->append(double(t.startedAt), t.total);
                first = any ? std::min(first, t.startedAt) : t.startedAt;
                last = any ? std::max(last, t.startedAt) : t.startedAt;
                top = std::max(top, t.total);
                any = true;
            }
            // A series with no runs is deleted rather than added, so the legend lists only what
            // has points.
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
    // At least half a day, or 1/25 of the span: runs 10 days apart give 9.6 h, so 12 h is used;
    // 100 days apart give 96 h.
    const qint64 margin = std::max(day / 2, (last - first) / 25);
    // Days apart, the date says enough; within a day or two, the time tells the runs apart.
    x->setFormat(last - first + 2 * margin > 3 * day ? QStringLiteral("MM-dd") : QStringLiteral("MM-dd hh:mm"));
    // With no runs the axis shows the last day up to the clock's now.
    x->setRange(QDateTime::fromMSecsSinceEpoch(any ? first - margin : m_sources.clock.now().toMSecsSinceEpoch() - day),
                QDateTime::fromMSecsSinceEpoch(any ? last + margin : m_sources.clock.now().toMSecsSinceEpoch()));
    // The axis reaches at least 10 points; a top of 73 gives step 20 and an axis to 80.
    const double step = niceStep(std::max(10.0, top));
    roundTicks(y, 0.0, std::ceil(std::max(10.0, top) * 1.05 / step) * step, step);
    m_totalsView->viewport()->update();
}

void StatisticsWindow::exportCsv(const QString& path)
{
    // Off until exportDone, so a second export cannot start while one is being written.
    m_export->setEnabled(false);
    m_worker->exportCsv(request(), path);
}

void StatisticsWindow::exportDone(const StatisticsWorker::Result& result)
{
    // Re-enabled by the figures on show, which may have changed while writing.
    m_export->setEnabled(m_figures.answers > 0);
    m_exportError = result.error;
    if (!result.error.isEmpty()) {
        m_summary->setText(tr("The answers could not be written to \"%1\": %2").arg(QDir::toNativeSeparators(result.exportPath), result.error));
    } else {
        m_summary->setText((result.written == 1 ? tr("%n answer written to \"%1\"", nullptr, result.written) : tr("%n answers written to \"%1\"", nullptr, result.written))
                               .arg(QDir::toNativeSeparators(result.exportPath)));
    }
    emit exportFinished(result.error.isEmpty());
}

void StatisticsWindow::chooseExportFile()
{
    // The file name offered lies in the home folder; a cancelled dialog returns an empty path and
    // nothing is written.
    const QString path = QFileDialog::getSaveFileName(this, tr("Export answers"), QDir::home().filePath(QStringLiteral("velmora-answers.csv")),
                                                      tr("CSV files (*.csv)"));
    if (!path.isEmpty())
        exportCsv(path);
}

void StatisticsWindow::renderSpread()
{
    QChart* chart = m_spreadView->chart();
    // Cleared even when there are no days, so the old lines do not stay behind.
    clearChart(chart);
    if (m_evenness.days.empty())
        return;
    const QString title = tr("Timing spread per day (SD of the intervals between notes)");
    chart->setTitle(title);
    const std::vector<EvennessOverTime::Day>& days = m_evenness.days;
    auto* x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setTitleText(tr("Day"));
    const std::size_t labelEvery = std::max<std::size_t>(1, days.size() / 8);
    for (std::size_t i = 0; i < days.size(); i += labelEvery)
        x->append(days[i].label, double(i));
    const double left = -0.5;
    const double right = std::max(0.5, double(days.size()) - 0.5);
    x->setRange(left, right);
    auto* y = new QValueAxis;
    y->setTitleText(tr("ms"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // top starts at the audible mark, so the 10 ms line is always within the axis.
    double top = EvennessOverTime::kAudibleMs;
    const Statistics::Hands h = hands();
    for (int hand = 0; hand < 2; ++hand) {
        if (!Statistics::handChosen(h, hand))
            continue;
        auto* series = new QLineSeries;
        series->setName(hand == 0 ? tr("Left hand") : tr("Right hand"));
        // The hands differ in line and marker, as in the finger charts.
        const QColor& colour = kFingerColours[hand == 0 ? 0 : 4];
        QPen pen(colour, 2);
        pen.setStyle(hand == 0 ? Qt::SolidLine : Qt::DashLine);
        series->setPen(pen);
        series->setMarkerSize(kMarkerSize);
        series->setLightMarker(markerImage(colour, hand == 1, hand == 0 ? tr("L") : tr("R")));
        for (std::size_t i = 0; i < days.size(); ++i) {
            if (const std::optional<double>& v = days[i].spreadMs[std::size_t(hand)]) {
                series->append(double(i), *v);
                top = std::max(top, *v);
            }
        }
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    // Where listeners begin to hear unevenness: below it the playing sounds even.
    auto* audible = new QLineSeries;
    audible->setName(tr("Audible from 10 ms"));
    QPen dotted(QColor(0x55, 0x55, 0x55), 1.5);
    dotted.setStyle(Qt::DotLine);
    audible->setPen(dotted);
    // The line spans the x axis from edge to edge, at the same height on both ends.
    audible->append(left, EvennessOverTime::kAudibleMs);
    audible->append(right, EvennessOverTime::kAudibleMs);
    chart->addSeries(audible);
    audible->attachAxis(x);
    audible->attachAxis(y);
    const double step = niceStep(top);
    // 10 % above the highest value, rounded up to a step: a top of 10 ms gives step 2 and an axis
    // to 12.
    roundTicks(y, 0.0, std::ceil(top * 1.1 / step) * step, step);
    m_spreadView->viewport()->update();
}

void StatisticsWindow::renderLateness()
{
    m_evennessTitle->setText(tr("Evenness at tempo over time (runs: %1)").arg(m_evenness.runs));
    const std::vector<EvennessOverTime::Day>& days = m_evenness.days;
    m_lateness->setRowCount(int(days.size()));
    QStringList labels;
    const Statistics::Hands h = hands();
    std::array<bool, 10> any{};
    for (std::size_t row = 0; row < days.size(); ++row) {
        labels << days[row].label;
        for (int hand = 0; hand < 2; ++hand) {
            for (int finger = 0; finger < 5; ++finger) {
                const std::optional<double>& v = days[row].latenessMs[std::size_t(hand)][std::size_t(finger)];
                QTableWidgetItem* item = cell(v ? signedMs(*v, 1) : QStringLiteral("–"));
                // Bold and shaded both ways, early as well as late, once the size reaches the
                // audible mark; the tooltip tells which.
                if (v && std::abs(*v) >= EvennessOverTime::kAudibleMs) {
                    // Bold, not colour alone: the shade only repeats it.
                    QFont bold = item->font();
                    bold.setBold(true);
                    item->setFont(bold);
                    item->setBackground(QColor(0xff, 0xe0, 0xb2));
                    item->setToolTip(*v > 0 ? tr("Audibly late") : tr("Audibly early"));
                }
                any[std::size_t(hand * 5 + finger)] = any[std::size_t(hand * 5 + finger)] || v.has_value();
                m_lateness->setItem(int(row), hand * 5 + finger, item);
            }
        }
    }
    m_lateness->setVerticalHeaderLabels(labels);
    for (int column = 0; column < 10; ++column)
        m_lateness->setColumnHidden(column, !Statistics::handChosen(h, column / 5) || !any[std::size_t(column)]);
}

void StatisticsWindow::renderTies()
{
    const std::vector<Ties::Period>& periods = m_ties.periods;
    const Statistics::Hands h = hands();
    int tasks = 0;
    // The title counts tasks of the chosen hands over every period.
    for (const Ties::Period& p : periods)
        tasks += tasksOf(p.ties, h);
    m_tiesTitle->setText(tr("Ties between fingers (tasks: %1)").arg(tasks));
    m_tiesTable->setRowCount(int(periods.size()));
    QStringList labels;
    std::array<bool, 10> any{};
    // Medians of whole milliseconds fall on halves between two middle times: shown as they are.
    const auto decimals = [](double v) { return v == std::trunc(v) ? 0 : 1; };
    const auto orDash = [&](const std::optional<double>& v) {
        return v ? QString::number(*v, 'f', decimals(*v)) : QStringLiteral("–");
    };
    for (std::size_t row = 0; row < periods.size(); ++row) {
        const Ties::Result& ties = periods[row].ties;
        labels << periods[row].label;
        m_tiesTable->setItem(int(row), 0, cell(QString::number(tasksOf(ties, h))));
        // A row shows only when the chosen hands have tasks in its period.
        m_tiesTable->setRowHidden(int(row), tasksOf(ties, h) == 0);
        for (int hand = 0; hand < 2; ++hand) {
            for (int finger = 0; finger < 5; ++finger) {
                const Ties::FingerTie& t = ties.fingers[std::size_t(hand)][std::size_t(finger)];
                QStringList lines;
                // The tie line appears when there is a tie, or a dash when there were held strikes
                // but no tie; the lifts go on a second line.
                if (t.tieMs || t.heldStrikes > 0)
                    lines << (t.tieMs ? signedMs(*t.tieMs, decimals(*t.tieMs)) : QStringLiteral("–"));
                if (t.liftsPer100)
                    lines << tr("%1 lifts/100").arg(QString::number(*t.liftsPer100, 'f', 1));
                QTableWidgetItem* item = cell(lines.join(QLatin1Char('\n')));
                if (!lines.isEmpty()) {
                    // arg fills the lowest number left each time, so the seven values go to %1 to
                    // %7 in the order given, the noise last to %7 though it is written before %5.
                    item->setToolTip(tr("With the others held: median %1 ms of %2 clean strikes. Nothing held (the free "
                                        "tasks of the same runs): median %3 ms of %4 strikes. Tie: held − free; negative "
                                        "means faster with the others held. Noise: ±%7 ms; in bold only when the tie is "
                                        "larger. Lifts: %5 in %6 tasks held.")
                                         .arg(orDash(t.heldMedianMs))
                                         .arg(t.heldStrikes)
                                         .arg(orDash(t.freeMedianMs))
                                         .arg(t.freeStrikes)
                                         .arg(t.lifts)
                                         .arg(t.tasksHolding)
                                         .arg(orDash(t.noiseMs ? std::optional<double>(std::round(*t.noiseMs)) : std::nullopt)));
                    QFont font = item->font();
                    // Bold follows the figures' own judgement of whether the tie stands out from
                    // its noise.
                    font.setBold(t.finding);
                    item->setFont(font);
                }
                any[std::size_t(hand * 5 + finger)] = any[std::size_t(hand * 5 + finger)] || !lines.isEmpty();
                m_tiesTable->setItem(int(row), 1 + hand * 5 + finger, item);
            }
        }
    }
    m_tiesTable->setVerticalHeaderLabels(labels);
    for (int column = 0; column < 10; ++column)
        m_tiesTable->setColumnHidden(1 + column, !Statistics::handChosen(h, column / 5) || !any[std::size_t(column)]);
}
