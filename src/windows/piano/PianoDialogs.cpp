/*
 * Provides two modal dialogs that work on one shared PianoInput. MidiInputDialog lists the sources
 * PianoInput reports, each item storing its system and port as a two-string list. It preselects
 * the current source, and on OK or a double-click it sets the chosen source. PlaceHandsDialog
 * feeds each struck note into a PlacementCapture and marks the accepted notes on a
 * KeyboardPicture. It holds the finished placement in m_result until OK hands it to PianoInput,
 * and it updates a line explaining why no key can be played whenever the source opens or is lost.
 */
#include "windows/piano/PianoDialogs.h"

#include "kit/AccessibleText.h"

#include "windows/piano/KeyboardPicture.h"
#include "cores/piano/PianoInput.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Finger 5, and any number outside 1 to 4, is named the little finger.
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

// This item data role holds the source's system and port, which choose reads back.
constexpr int kSourceRole = Qt::UserRole;

} // namespace

// ---------------------------------------------------------------------------------------------

MidiInputDialog::MidiInputDialog(PianoInput& piano, QWidget* parent)
    : QDialog(parent), m_piano(piano), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("midiInputDialog"));
    setWindowTitle(tr("MIDI input"));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(tr("&Play the exercises on:"), this);
    caption->setObjectName(QStringLiteral("caption"));
    caption->setBuddy(m_list);
    layout->addWidget(caption);
    m_list->setObjectName(QStringLiteral("sourceList"));
    layout->addWidget(m_list);
    auto* status = new QLabel(this);
    status->setObjectName(QStringLiteral("status"));
    status->setWordWrap(true);
    layout->addWidget(status);
    // What the pianist does comes first; the MIDI system's own words below, for whoever helps.
    auto* detail = new QLabel(this);
    detail->setObjectName(QStringLiteral("statusDetail"));
    detail->setWordWrap(true);
    detail->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(detail);

    const MidiListing listing = piano.listSources();
    const MidiSource current = piano.source();
    const auto add = [this](const QString& text, const MidiSource& source) {
        auto* item = new QListWidgetItem(text, m_list);
        // Every item, the None item included, stores exactly two strings, system then port, which
        // is the shape choose expects.
        item->setData(kSourceRole, QStringList{source.system, source.port});
        return item;
    };
    // The None item comes first and stays selected unless the current source is found below.
    QListWidgetItem* selected = add(noneText(), {});
    bool currentOffered = false;
    for (const MidiSource& source : listing.sources) {
        QListWidgetItem* item = add(source.displayName(), source);
        // currentOffered keeps the first matching source as the selection when more than one
        // matches.
        if (!current.isNone() && !currentOffered && isSameSource(current, source)) {
            selected = item;
            currentOffered = true;
        }
    }
    // A remembered piano that is switched off stays the choice unless the user picks another.
    if (!current.isNone() && !currentOffered)
        selected = add(tr("%1 (not connected)").arg(current.displayName()), current);
    m_list->setCurrentItem(selected);
    // The list's accessible name is the caption with its mnemonic ampersand removed.
    m_list->setAccessibleName(QString(caption->text()).remove(QLatin1Char('&')));
    m_list->setAccessibleDescription(tr("The MIDI sources the computer offers, and the computer keyboard alone"));
    status->setAccessibleDescription(tr("What the computer found"));
    detail->setAccessibleDescription(tr("For whoever helps: the MIDI systems asked"));

    // There are three cases. If no MIDI system answered, both lines are shown. If systems answered
    // but offered no source, the systems asked are named and the detail line is hidden. If sources
    // were found, both lines are hidden.
    if (listing.systems.isEmpty()) {
        status->setText(tr("The computer cannot hear a piano yet. Connect the piano to the computer with its USB "
                           "cable, switch it on and open this dialog again. If it is still not listed, the "
                           "computer's MIDI service needs to be started (see Help, \"Playing on a digital "
                           "piano\"). Until then the computer keys answer as always."));
        detail->setText(tr("Details: no MIDI system answered (neither the ALSA sequencer nor a JACK server is "
                           "running)."));
    } else if (listing.sources.isEmpty()) {
        status->setText(tr("No MIDI source was found (looked in: %1). Connect the piano and switch it on, "
                           "then open this dialog again.").arg(listing.systems.join(QStringLiteral(", "))));
        detail->hide();
    } else {
        status->hide();
        detail->hide();
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    describeOkButton(buttons->button(QDialogButtonBox::Ok));
    describeCancelButton(buttons->button(QDialogButtonBox::Cancel));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &MidiInputDialog::choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double-click takes the same path as OK.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &MidiInputDialog::choose);
    // Arrows choose in the list, Enter takes the choice (OK is the default), Esc cancels.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    m_list->setFocus();
    resize(480, 280);
}

QString MidiInputDialog::noneText()
{
    return tr("None (computer keyboard only)");
}

void MidiInputDialog::choose()
{
    // With no current item the source is left as it was, but the dialog is still accepted.
    if (const QListWidgetItem* item = m_list->currentItem()) {
        const QStringList parts = item->data(kSourceRole).toStringList();
        // Two strings rebuild the source; any other shape gives a default MidiSource.
        m_piano.setSource(parts.size() == 2 ? MidiSource{parts[0], parts[1]} : MidiSource{});
    }
    accept();
}

// ---------------------------------------------------------------------------------------------

PlaceHandsDialog::PlaceHandsDialog(PianoInput& piano, QWidget* parent)
    : QDialog(parent), m_piano(piano), m_picture(new KeyboardPicture(this)), m_prompt(new QLabel(this)),
      m_refusal(new QLabel(this)), m_noInput(new QLabel(this))
{
    setObjectName(QStringLiteral("placeHandsDialog"));
    setWindowTitle(tr("Place hands"));
    auto* layout = new QVBoxLayout(this);
    // The picture keeps its fixed size and is centred horizontally.
    layout->addWidget(m_picture, 0, Qt::AlignHCenter);
    m_prompt->setObjectName(QStringLiteral("prompt"));
    m_prompt->setWordWrap(true);
    QFont big = m_prompt->font();
    // The prompt is shown at 1.3 times the normal point size.
    big.setPointSizeF(big.pointSizeF() * 1.3);
    m_prompt->setFont(big);
    layout->addWidget(m_prompt);
    m_refusal->setObjectName(QStringLiteral("refusal"));
    m_refusal->setWordWrap(true);
    layout->addWidget(m_refusal);
    m_noInput->setObjectName(QStringLiteral("noInput"));
    m_noInput->setWordWrap(true);
    layout->addWidget(m_noInput);
    m_prompt->setAccessibleDescription(tr("The key to play next"));
    m_refusal->setAccessibleDescription(tr("Why the key played was not taken"));
    m_noInput->setAccessibleDescription(tr("Why no key can be played in yet"));

    // Its own row, made before OK and Cancel: a button box orders the focus chain by how its
    // platform lays buttons out, and with OK still off Tab then went round the two reset buttons
    // without reaching Cancel.
    auto* again = new QPushButton(tr("&Start again"), this);
    again->setObjectName(QStringLiteral("restartButton"));
    auto* standard = new QPushButton(tr("S&tandard placement"), this);
    standard->setObjectName(QStringLiteral("standardButton"));
    again->setAccessibleDescription(tr("Forgets the keys played in this time and asks again from the left thumb"));
    standard->setAccessibleDescription(tr("The left hand on C3 to G3, the right hand on C4 to G4"));
    auto* row = new QHBoxLayout;
    row->addWidget(again);
    row->addWidget(standard);
    row->addStretch();
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    describeOkButton(m_ok);
    describeCancelButton(buttons->button(QDialogButtonBox::Cancel));
    layout->addWidget(buttons);
    // The computer keys work the buttons: Tab and the arrows move between them, Enter presses the
    // one in focus (OK when none is), Esc cancels. The piano never reaches them, so playing the
    // keys in cannot press one.
    m_ok->setDefault(true);
    // Focus starts on Start again because OK begins disabled: showPrompt enables it only once a
    // result exists.
    again->setFocus();

    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Without a result, PianoInput's placement is left untouched.
        if (m_result)
            m_piano.setPlacement(*m_result);
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(again, &QPushButton::clicked, this, &PlaceHandsDialog::restart);
    connect(standard, &QPushButton::clicked, this, &PlaceHandsDialog::useStandard);
    // Every note the piano reports goes to onNote, including notes played after the capture is
    // complete.
    connect(&piano, &PianoInput::noteStruck, this, &PlaceHandsDialog::onNote);
    // A piano switched on (or lost) while the dialog is open: the line about it follows.
    connect(&piano, &PianoInput::sourceOpened, this, &PlaceHandsDialog::showConnection);
    connect(&piano, &PianoInput::sourceLost, this, &PlaceHandsDialog::showConnection);

    // Until the first key is played, the picture shows the placement currently in force.
    m_picture->setPlacement(piano.placement());
    showConnection();
    showPrompt();
}

// If the piano is in use, the line is hidden. Otherwise it names either the missing choice or the
// piano that is not connected.
void PlaceHandsDialog::showConnection()
{
    if (m_piano.inUse()) {
        m_noInput->hide();
    } else {
        m_noInput->setText(m_piano.source().isNone()
                               ? tr("No piano is chosen: choose one under Options > MIDI input… first.")
                               : tr("The piano \"%1\" is not connected: switch it on or plug it in, and play "
                                    "once this line has gone.").arg(m_piano.source().displayName()));
        m_noInput->show();
    }
    // The dialog is refitted because a line has just been shown or hidden.
    adjustSize();
}

void PlaceHandsDialog::showPrompt()
{
    // OK is enabled only while a result exists.
    m_ok->setEnabled(m_result.has_value());
    if (m_result) {
        m_prompt->setText(tr("Done. OK keeps this placement."));
        m_ok->setFocus(); // Enter keeps it
        return;
    }
    // For example, with the capture at the left hand, finger 1, this reads "Play the key for the
    // left hand's finger 1 (thumb)."
    m_prompt->setText(tr("Play the key for the %1's finger %2 (%3).")
                          .arg(handName(m_capture.side()))
                          .arg(m_capture.finger())
                          .arg(fingerName(m_capture.finger())));
}

void PlaceHandsDialog::onNote(int note)
{
    if (m_result)
        return; // complete: a stray key changes nothing; Start again to play it anew
    // The first key of a capture clears the old placement from the picture, so only keys played in
    // this time are shown.
    if (m_capture.count() == 0)
        m_picture->setFingers({}); // from the old placement to the one being played
    if (m_capture.offer(note) == PlacementCapture::Result::Refused) {
        // The refusal names the note's current holder, and the capture does not move on, so the
        // prompt still asks for the same finger.
        const Finger holder = *m_capture.holder(note);
        m_refusal->setText(tr("%1 is already finger %2 of the %3: play another key.")
                               .arg(noteName(note))
                               .arg(holder.number)
                               .arg(handName(holder.side)));
        return;
    }
    m_refusal->clear();
    std::map<int, Finger> fingers = m_picture->fingers();
    // Here count already includes this note. Counts 1 to 5 are the left hand's fingers 1 to 5, and
    // counts 6 to 10 are the right hand's. For example, count 7 gives Right and (7 - 1) % 5 + 1 =
    // 2.
    fingers[note] = Finger{m_capture.count() <= 5 ? Side::Left : Side::Right, (m_capture.count() - 1) % 5 + 1};
    m_picture->setFingers(fingers);
    if (m_capture.isComplete())
        m_result = m_capture.placement(m_piano.placement());
    showPrompt();
    // The picture and prompt may have changed size, so the dialog is refitted.
    adjustSize();
}

void PlaceHandsDialog::restart()
{
    // The picture goes back to the placement in force, and the prompt again asks for the left
    // thumb.
    m_capture.restart();
    m_result.reset();
    m_refusal->clear();
    m_picture->setPlacement(m_piano.placement());
    showPrompt();
}

void PlaceHandsDialog::useStandard()
{
    m_capture.restart();
    // The result is set at once, so OK is enabled and focused. Because onNote ignores keys while a
    // result exists, notes played now change nothing until Start again.
    m_result = HandPlacement::standard();
    m_refusal->clear();
    m_picture->setPlacement(*m_result);
    showPrompt();
}
