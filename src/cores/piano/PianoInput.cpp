#include "cores/piano/PianoInput.h"

#include <QDir>
#include <QSettings>

#include <utility>

namespace {
const QString kSystem = QStringLiteral("midi/system");
const QString kPort = QStringLiteral("midi/port");
const QString kLeft = QStringLiteral("placement/left");
const QString kRight = QStringLiteral("placement/right");
} // namespace

PianoInput::PianoInput(MidiInput* input, std::unique_ptr<QSettings> settings, QObject* parent)
    : QObject(parent), m_input(input), m_settings(std::move(settings)), m_placement(HandPlacement::standard())
{
    m_source = {m_settings->value(kSystem).toString(), m_settings->value(kPort).toString()};
    if (m_source.port.isEmpty())
        m_source = {};
    const auto left = HandPlacement::parseHand(m_settings->value(kLeft).toString());
    const auto right = HandPlacement::parseHand(m_settings->value(kRight).toString());
    // A damaged or hand-edited setting falls back to the standard placement as a whole, so the
    // hands never share a key.
    if (left && right && HandPlacement{*left, *right}.isValid())
        m_placement = {*left, *right};
    if (m_input) {
        connect(m_input, &MidiInput::message, this, &PianoInput::onMessage);
        connect(m_input, &MidiInput::lost, this, &PianoInput::onLost);
        connect(m_input, &MidiInput::opened, this, [this](const MidiSource& source) {
            m_down.reset(); // a fresh connection: keys held before it were never heard going down
            emit sourceOpened(source);
        });
    }
}

PianoInput::~PianoInput() = default;

std::unique_ptr<QSettings> PianoInput::userSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("velmora"),
                                       QStringLiteral("piano"));
}

MidiListing PianoInput::listSources() const
{
    return m_input ? m_input->listSources() : MidiListing{};
}

void PianoInput::setSource(const MidiSource& source)
{
    // The keys of the piano chosen before no longer answer, nor hold.
    if (source != m_source)
        releaseAll();
    m_source = source;
    store(tr("The MIDI input"));
    if (m_input)
        m_input->follow(source);
}

void PianoInput::openRemembered()
{
    if (m_input && !m_source.isNone())
        m_input->follow(m_source);
}

bool PianoInput::inUse() const
{
    return m_input && !m_source.isNone() && m_input->isOpen();
}

void PianoInput::setPlacement(const HandPlacement& placement)
{
    if (!placement.isValid())
        return;
    m_placement = placement;
    store(tr("The placement of your hands"));
}

QString PianoInput::settingsFile() const
{
    return QDir::toNativeSeparators(m_settings->fileName());
}

void PianoInput::store(const QString& what)
{
    if (m_storeFailed) {
        // QSettings keeps its first error for good (reading the file counts too): a fresh one,
        // made now rather than while the cause may still be there, judges this write on its own.
        m_settings = std::make_unique<QSettings>(m_settings->fileName(), m_settings->format());
        m_storeFailed = false;
    }
    // Every choice each time: after a failed write the file may hold none of them.
    if (m_source.isNone()) {
        m_settings->remove(kSystem);
        m_settings->remove(kPort);
    } else {
        m_settings->setValue(kSystem, m_source.system);
        m_settings->setValue(kPort, m_source.port);
    }
    m_settings->setValue(kLeft, HandPlacement::handText(m_placement.left));
    m_settings->setValue(kRight, HandPlacement::handText(m_placement.right));
    // QSettings writes nothing until sync() and fails silently: without this check the choice is
    // simply gone at the next start.
    m_settings->sync();
    // Only a file that cannot be written or read is told; a FormatError comes from parsing a
    // hand-edited file, not from writing.
    if (m_settings->status() != QSettings::AccessError)
        return;
    emit notRemembered(tr("%1 you chose holds until Velmora is closed, but it could not be remembered for the "
                          "next start: the file\n\"%2\"\ncannot be written. Check that it and its folder are "
                          "yours and not read-only.")
                           .arg(what, settingsFile()));
    m_storeFailed = true;
}

void PianoInput::onMessage(const QByteArray& bytes)
{
    const std::optional<PianoStrike> strike = strikeOf(bytes);
    if (!strike) {
        if (const std::optional<int> note = releaseOf(bytes)) {
            if (!m_down.test(std::size_t(*note)))
                return; // never heard going down, or a copy of a note-off already taken
            m_down.reset(std::size_t(*note));
            if (const std::optional<Finger> key = m_placement.fingerForNote(*note))
                emit fingerReleased(*key);
        }
        return;
    }
    if (m_down.test(std::size_t(strike->note)))
        return; // the key is still down: a doubled message, not a new strike
    m_down.set(std::size_t(strike->note));
    emit noteStruck(strike->note, strike->velocity);
    if (const std::optional<Finger> key = m_placement.fingerForNote(strike->note))
        emit fingerStruck(*key, strike->velocity);
}

void PianoInput::onLost(const MidiSource& source)
{
    // Before the message: whatever the piano held is let go at once.
    releaseAll();
    emit sourceLost(source);
}

void PianoInput::releaseAll()
{
    const std::bitset<128> down = std::exchange(m_down, {});
    for (int note = 0; note < 128; ++note) {
        if (!down.test(std::size_t(note)))
            continue;
        if (const std::optional<Finger> key = m_placement.fingerForNote(note))
            emit fingerGone(*key);
    }
}
