/*
 * Collects every text a window draws or hands to assistive technology as a list of place and text
 * pairs that tests can compare. shownTexts gathers the top widget and its visible descendants that
 * are not windows. For each one it reads the tooltip, the accessible name and description, and the
 * text its kind carries, then passes item views to walkModel and a main window's menu bar to
 * walkMenu. Every text goes through add, which draws it with asDrawn, trims it and drops it when
 * empty, so a blank tooltip leaves no entry. nameOf names each place by joining object names with
 * slashes, from the nearest window down.
 */
#pragma once

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QCategoryAxis>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTextDocumentFragment>
#include <QWidget>

// One text a window shows (or tells a screen reader): where it is and what it says, as drawn
// (mnemonic ampersands removed, rich text as plain text).
struct ShownText {
    QString where;
    QString text;
};

inline QString asDrawn(QString text)
{
    // Rich text is flattened to plain text first, so its markup never reaches the ampersand
    // handling below.
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    // A doubled ampersand draws as one literal ampersand, so it is parked as \x01 while single
    // mnemonic ampersands are removed: "&Save && Close" becomes "Save & Close".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(1), QLatin1Char('&'));
}

namespace windowwalk {

inline QString nameOf(const QObject* o)
{
    QStringList path;
    // Unnamed objects add no segment, and the walk stops at the first window, so window "stats" >
    // unnamed frame > "table" gives "stats/table".
    for (; o; o = o->parent()) {
        if (!o->objectName().isEmpty())
            path.prepend(o->objectName());
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow())
            break;
    }
    return path.join(QLatin1Char('/'));
}

inline void add(QList<ShownText>& out, const QString& where, const QString& text)
{
    const QString drawn = asDrawn(text).trimmed();
    if (!drawn.isEmpty())
        out.append({where, drawn});
}

inline void walkMenu(QList<ShownText>& out, const QString& where, const QList<QAction*>& actions)
{
    for (const QAction* action : actions) {
        // Separators and hidden actions are never drawn, so they add nothing.
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString here = where + QLatin1Char('/') + action->objectName();
        add(out, here, action->text());
        // A tooltip equal to the drawn caption is passed as empty, so only tooltips that say more
        // than the caption are listed.
        add(out, here + QStringLiteral(" tooltip"), action->toolTip() == asDrawn(action->text()) ? QString() : action->toolTip());
        // A submenu's items are named below their parent action's path.
        if (action->menu())
            walkMenu(out, here, action->menu()->actions());
    }
}

inline void walkModel(QList<ShownText>& out, const QString& where, const QAbstractItemModel* model)
{
    if (!model)
        return;
    for (int c = 0; c < model->columnCount(); ++c) {
        add(out, where + QStringLiteral(" column %1").arg(c), model->headerData(c, Qt::Horizontal).toString());
        add(out, where + QStringLiteral(" column %1 tooltip").arg(c), model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString());
    }
    // Each row contributes its header, then each cell's display, tooltip and accessible text, so r
    // rows of c columns give at most r·(1+3c) entries.
    for (int r = 0; r < model->rowCount(); ++r) {
        add(out, where + QStringLiteral(" row %1").arg(r), model->headerData(r, Qt::Vertical).toString());
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex index = model->index(r, c);
            add(out, where + QStringLiteral(" cell %1,%2").arg(r).arg(c), index.data().toString());
            add(out, where + QStringLiteral(" cell %1,%2 tooltip").arg(r).arg(c), index.data(Qt::ToolTipRole).toString());
            add(out, where + QStringLiteral(" cell %1,%2 accessible").arg(r).arg(c), index.data(Qt::AccessibleTextRole).toString());
        }
    }
}

} // namespace windowwalk

// Every text `top` and the widgets shown in it put on screen or hand to assistive technology:
// titles, labels, buttons, lists, table headers and cells, menus (with their submenus), chart
// titles, axes and series, tooltips, accessible names and descriptions.
inline QList<ShownText> shownTexts(const QWidget* top)
{
    using namespace windowwalk;
    QList<ShownText> out;
    QList<const QWidget*> widgets{top};
    for (const QWidget* w : top->findChildren<QWidget*>()) {
        // isVisibleTo judges visibility relative to top, so a window not yet shown is still
        // walked. Child windows such as dialogs are left out.
        if (w->isVisibleTo(top) && !w->isWindow())
            widgets << w;
    }
    for (const QWidget* w : std::as_const(widgets)) {
        const QString where = nameOf(w);
        if (w->isWindow())
            add(out, where + QStringLiteral(" title"), w->windowTitle());
        add(out, where + QStringLiteral(" tooltip"), w->toolTip());
        add(out, where + QStringLiteral(" accessible name"), w->accessibleName());
        add(out, where + QStringLiteral(" accessible description"), w->accessibleDescription());
        // Only the first matching kind in this chain is read.
        if (const auto* label = qobject_cast<const QLabel*>(w))
            add(out, where, label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            add(out, where, button->text());
        else if (const auto* group = qobject_cast<const QGroupBox*>(w))
            add(out, where, group->title());
        else if (const auto* bar = qobject_cast<const QProgressBar*>(w))
            add(out, where, bar->isTextVisible() ? bar->text() : QString());
        else if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            add(out, where + QStringLiteral(" placeholder"), edit->placeholderText());
        // Combo boxes and item views are checked in a separate chain, beside the text kinds above.
        if (const auto* box = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < box->count(); ++i)
                add(out, where + QStringLiteral(" item %1").arg(i), box->itemText(i));
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) {
            walkModel(out, where, view->model());
        }
        if (const auto* chartView = qobject_cast<const QChartView*>(w); chartView && chartView->chart()) {
            const QChart* chart = chartView->chart();
            add(out, where + QStringLiteral(" chart title"), chart->title());
            for (const QAbstractAxis* axis : chart->axes()) {
                add(out, where + QStringLiteral(" axis"), axis->titleText());
                if (auto* categories = qobject_cast<QCategoryAxis*>(const_cast<QAbstractAxis*>(axis))) { // categoriesLabels() is not const
                    for (const QString& label : categories->categoriesLabels())
                        add(out, where + QStringLiteral(" axis label"), label);
                }
            }
            for (const QAbstractSeries* series : chart->series())
                add(out, where + QStringLiteral(" series"), series->name());
        }
    }
    // Checking menuWidget first matters because QMainWindow::menuBar() creates an empty bar when
    // none exists.
    if (const auto* main = qobject_cast<const QMainWindow*>(top); main && main->menuWidget())
        walkMenu(out, nameOf(top), main->menuBar()->actions());
    return out;
}
