#include "windows/piano/PianoDialogs.h"

#include "windows/piano/KeyboardPicture.h"
#include "cores/piano/PianoInput.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString fingerName(int finger)
{
    switch (finger) {
    case 1: return QObject::tr("thumb");
    case 2: return QObject::tr("index finger");
    case 3: return QObject::tr("middle finger");
    case 4: return QObject::tr("ring finger");
    default: return QObject::tr("little finger");
    }
}

QString handName(Side side)
{
    return side == Side::Left ? QObject::tr("left hand") : QObject::tr("right hand");
}

constexpr int kSourceRole = Qt::UserRole;

} // namespace

// ---------------------------------------------------------------------------------------------

MidiInputDialog::MidiInputDialog(PianoInput& piano, QWidget* parent)
    : QDialog(parent), m_piano(piano), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("midiInputDialog"));
    setWindowTitle(tr("MIDI input"));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(tr("Answer with the keys of:"), this);
    layout->addWidget(caption);
    m_list->setObjectName(QStringLiteral("sourceList"));
    layout->addWidget(m_list);
    auto* status = new QLabel(this);
    status->setObjectName(QStringLiteral("status"));
    status->setWordWrap(true);
    layout->addWidget(status);

    const MidiListing listing = piano.listSources();
    const MidiSource current = piano.source();
    const auto add = [this](const QString& text, const MidiSource& source) {
        auto* item = new QListWidgetItem(text, m_list);
        item->setData(kSourceRole, QStringList{source.system, source.port});
        return item;
    };
    QListWidgetItem* selected = add(noneText(), {});
    bool currentOffered = false;
    for (const MidiSource& source : listing.sources) {
        QListWidgetItem* item = add(source.displayName(), source);
        if (!current.isNone() && !currentOffered && isSameSource(current, source)) {
            selected = item;
            currentOffered = true;
        }
    }
    // A remembered piano that is switched off stays the choice unless the user picks another.
    if (!current.isNone() && !currentOffered)
        selected = add(tr("%1 (not connected)").arg(current.displayName()), current);
    m_list->setCurrentItem(selected);

    if (listing.systems.isEmpty())
        status->setText(tr("No MIDI system was found: neither the ALSA sequencer nor a JACK server is running. "
                           "The computer keys answer as always."));
    else if (listing.sources.isEmpty())
        status->setText(tr("No MIDI source was found (looked in: %1). Connect the piano and switch it on, "
                           "then open this dialog again.").arg(listing.systems.join(QStringLiteral(", "))));
    else
        status->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &MidiInputDialog::choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &MidiInputDialog::choose);
    resize(480, 280);
}

QString MidiInputDialog::noneText()
{
    return tr("None (computer keyboard only)");
}

void MidiInputDialog::choose()
{
    if (const QListWidgetItem* item = m_list->currentItem()) {
        const QStringList parts = item->data(kSourceRole).toStringList();
        m_piano.setSource(parts.size() == 2 ? MidiSource{parts[0], parts[1]} : MidiSource{});
    }
    accept();
}

// ---------------------------------------------------------------------------------------------

PlaceHandsDialog::PlaceHandsDialog(PianoInput& piano, QWidget* parent)
    : QDialog(parent), m_piano(piano), m_picture(new KeyboardPicture(this)), m_prompt(new QLabel(this)),
      m_refusal(new QLabel(this))
{
    setObjectName(QStringLiteral("placeHandsDialog"));
    setWindowTitle(tr("Place hands"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_picture, 0, Qt::AlignHCenter);
    m_prompt->setObjectName(QStringLiteral("prompt"));
    m_prompt->setWordWrap(true);
    QFont big = m_prompt->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    m_prompt->setFont(big);
    layout->addWidget(m_prompt);
    m_refusal->setObjectName(QStringLiteral("refusal"));
    m_refusal->setWordWrap(true);
    layout->addWidget(m_refusal);
    if (!piano.inUse()) {
        auto* noInput = new QLabel(tr("No piano is connected: choose one under Options > MIDI input… first."), this);
        noInput->setObjectName(QStringLiteral("noInput"));
        noInput->setWordWrap(true);
        layout->addWidget(noInput);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    QPushButton* again = buttons->addButton(tr("Start again"), QDialogButtonBox::ResetRole);
    again->setObjectName(QStringLiteral("restartButton"));
    QPushButton* standard = buttons->addButton(tr("Standard placement"), QDialogButtonBox::ResetRole);
    standard->setObjectName(QStringLiteral("standardButton"));
    // The piano plays into this dialog, not into buttons: no key of the computer picks one by chance.
    for (QAbstractButton* b : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(b))
            push->setAutoDefault(false);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (m_result)
            m_piano.setPlacement(*m_result);
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(again, &QPushButton::clicked, this, &PlaceHandsDialog::restart);
    connect(standard, &QPushButton::clicked, this, &PlaceHandsDialog::useStandard);
    connect(&piano, &PianoInput::noteStruck, this, &PlaceHandsDialog::onNote);

    m_picture->setPlacement(piano.placement());
    showPrompt();
}

void PlaceHandsDialog::showPrompt()
{
    m_ok->setEnabled(m_result.has_value());
    if (m_result) {
        m_prompt->setText(tr("Done. OK keeps this placement."));
        return;
    }
    m_prompt->setText(tr("Play the key for the %1's finger %2 (%3).")
                          .arg(handName(m_capture.side()))
                          .arg(m_capture.finger())
                          .arg(fingerName(m_capture.finger())));
}

void PlaceHandsDialog::onNote(int note)
{
    if (m_result)
        return; // complete: a stray key changes nothing; Start again to play it anew
    if (m_capture.count() == 0)
        m_picture->setFingers({}); // from the old placement to the one being played
    if (m_capture.offer(note) == PlacementCapture::Result::Refused) {
        const PianoFinger holder = *m_capture.holder(note);
        m_refusal->setText(tr("%1 is already finger %2 of the %3: play another key.")
                               .arg(noteName(note))
                               .arg(holder.finger)
                               .arg(handName(holder.side)));
        return;
    }
    m_refusal->clear();
    std::map<int, PianoFinger> fingers = m_picture->fingers();
    fingers[note] = PianoFinger{m_capture.count() <= 5 ? Side::Left : Side::Right, (m_capture.count() - 1) % 5 + 1};
    m_picture->setFingers(fingers);
    if (m_capture.isComplete())
        m_result = m_capture.placement(m_piano.placement());
    showPrompt();
    adjustSize();
}

void PlaceHandsDialog::restart()
{
    m_capture.restart();
    m_result.reset();
    m_refusal->clear();
    m_picture->setPlacement(m_piano.placement());
    showPrompt();
}

void PlaceHandsDialog::useStandard()
{
    m_capture.restart();
    m_result = HandPlacement::standard();
    m_refusal->clear();
    m_picture->setPlacement(*m_result);
    showPrompt();
}
