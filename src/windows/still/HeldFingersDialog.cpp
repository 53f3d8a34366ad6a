/*
 * Lets the user edit a copy of StillOptions: three radio buttons pick how fingers are held, and a
 * grid of check boxes (two hands, fingers 1 to 5) picks the held set for the chosen mode. Any
 * toggle runs update(), which enables the boxes only in the chosen mode and, when a hand has no
 * finger held or all five held, shows a problem and disables OK. accept() writes the choice into
 * the copy only while no problem is shown. options() returns that copy, which stays as it was
 * given if the dialog is cancelled.
 */
#include "windows/still/HeldFingersDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

HeldFingersDialog::HeldFingersDialog(const StillOptions& options, QWidget* parent)
    : QDialog(parent), m_options(options)
{
    setObjectName(QStringLiteral("heldFingersDialog"));
    setWindowTitle(tr("Held fingers"));
    auto* layout = new QVBoxLayout(this);
    m_neighbours = new QRadioButton(tr("&Neighbours of the striking finger (3 and 5 hold while 4 strikes)"), this);
    m_neighbours->setObjectName(QStringLiteral("neighbours"));
    m_allOthers = new QRadioButton(tr("&All the others"), this);
    m_allOthers->setObjectName(QStringLiteral("allOthers"));
    m_chosen = new QRadioButton(tr("&These fingers hold; the others strike in turn:"), this);
    m_chosen->setObjectName(QStringLiteral("chosen"));
    layout->addWidget(m_neighbours);
    layout->addWidget(m_allOthers);
    layout->addWidget(m_chosen);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(24, 0, 0, 0);
    for (int side = 0; side < 2; ++side) {
        grid->addWidget(new QLabel(side == 0 ? tr("Left hand") : tr("Right hand"), this), side, 0);
        for (int finger = 1; finger <= 5; ++finger) {
            auto* box = new QCheckBox(QString::number(finger), this);
            box->setObjectName(QStringLiteral("%1%2").arg(side == 0 ? QStringLiteral("left") : QStringLiteral("right")).arg(finger));
            // Side 0 is the left hand and side 1 the right; finger n sits at index n - 1. The
            // boxes start from the given chosen sets even when another mode is selected.
            box->setChecked(options.chosen[std::size_t(side)].contains(finger));
            grid->addWidget(box, side, finger);
            m_fingers[std::size_t(side)][std::size_t(finger - 1)] = box;
            connect(box, &QCheckBox::toggled, this, &HeldFingersDialog::update);
        }
    }
    layout->addLayout(grid);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    layout->addWidget(m_problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &HeldFingersDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &HeldFingersDialog::reject);

    switch (options.choice) {
    case HeldChoice::Neighbours:
        m_neighbours->setChecked(true);
        break;
    case HeldChoice::AllOthers:
        m_allOthers->setChecked(true);
        break;
    case HeldChoice::Chosen:
        m_chosen->setChecked(true);
        break;
    }
    // The radios are connected only after the initial choice is set, and the single update() below
    // brings the boxes, the problem text and OK into line.
    for (QRadioButton* radio : {m_neighbours, m_allOthers, m_chosen})
        connect(radio, &QRadioButton::toggled, this, &HeldFingersDialog::update);
    update();
}

QList<int> HeldFingersDialog::chosen(int side) const
{
    QList<int> fingers;
    for (int finger = 1; finger <= 5; ++finger) {
        if (m_fingers[std::size_t(side)][std::size_t(finger - 1)]->isChecked())
            fingers << finger;
    }
    return fingers;
}

void HeldFingersDialog::update()
{
    const bool chosenSet = m_chosen->isChecked();
    for (const auto& hand : m_fingers) {
        for (QCheckBox* box : hand)
            box->setEnabled(chosenSet);
    }
    QString problem;
    if (chosenSet) {
        for (int side = 0; side < 2; ++side) {
            // Only the first hand with a problem is reported. For example, if the left hand has
            // none held and the right has all five, the break leaves just the left hand's message.
            const qsizetype n = chosen(side).size();
            const QString hand = side == 0 ? tr("left hand") : tr("right hand");
            if (n == 0)
                problem = tr("Choose at least one finger of the %1 to hold.").arg(hand);
            else if (n == 5)
                problem = tr("Leave at least one finger of the %1 free to strike.").arg(hand);
            if (!problem.isEmpty())
                break;
        }
    }
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    // The button box is not kept as a member, so it is found among the dialog's children.
    if (auto* box = findChild<QDialogButtonBox*>())
        box->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}

void HeldFingersDialog::accept()
{
    // A shown problem also stops acceptance that arrives by a route other than the disabled OK
    // button.
    if (!m_problem->text().isEmpty())
        return;
    m_options.choice = m_neighbours->isChecked() ? HeldChoice::Neighbours
                       : m_allOthers->isChecked() ? HeldChoice::AllOthers
                                                  : HeldChoice::Chosen;
    // In the other two modes the previous chosen sets are kept unchanged in the options.
    if (m_options.choice == HeldChoice::Chosen)
        m_options.chosen = {chosen(0), chosen(1)};
    QDialog::accept();
}

StillOptions HeldFingersDialog::options() const
{
    return m_options;
}
