#pragma once

#include "cores/still/StillCore.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QRadioButton;

// Which fingers hold while another strikes: the striking finger's neighbours, all the others, or
// a set chosen for each hand (one to four fingers: at least one must be left to strike).
class HeldFingersDialog final : public QDialog {
    Q_OBJECT
public:
    HeldFingersDialog(const StillOptions& options, QWidget* parent = nullptr);

    StillOptions options() const;

private:
    void update();
    void accept() override;
    QList<int> chosen(int side) const;

    StillOptions m_options;
    QRadioButton* m_neighbours;
    QRadioButton* m_allOthers;
    QRadioButton* m_chosen;
    std::array<std::array<QCheckBox*, 5>, 2> m_fingers{};
    QLabel* m_problem;
};
