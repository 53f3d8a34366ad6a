#include "cores/piano/PianoInput.h"

#include <QSettings>

#include <utility>

namespace {
const QString kSystem = QStringLiteral("midi/system");
const QString kPort = QStringLiteral("midi/port");
const QString kLeft = QStringLiteral("placement/left");
const QString kRight = QStringLiteral("placement/right");
} // namespace

PianoInput::PianoInput(MidiInput* input, std::unique_ptr<QSettings> settings, QObject* parent)
    : QObject(parent), m_input(input), m_choices(std::move(settings)), m_placement(HandPlacement::standard())
{
    m_source = {m_choices.value(kSystem).toString(), m_choices.value(kPort).toString()};
    if (m_source.port.isEmpty())
        m_source = {};
    const auto left = HandPlacement::parseHand(m_choices.value(kLeft).toString());
    const auto right = HandPlacement::parseHand(m_choices.value(kRight).toString());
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
    return ChoicesFile::userFile(QStringLiteral("piano"));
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
    const bool none = source.isNone();
    store(tr("The MIDI input"), {{kSystem, none ? QVariant() : source.system}, {kPort, none ? QVariant() : source.port}});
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
    store(tr("The placement of your hands"),
          {{kLeft, HandPlacement::handText(placement.left)}, {kRight, HandPlacement::handText(placement.right)}});
}

QString PianoInput::settingsFile() const
{
    return m_choices.fileName();
}

void PianoInput::store(const QString& what, const ChoicesFile::Values& values)
{
    const QString problem = m_choices.store(what, values);
    if (!problem.isEmpty())
        emit notRemembered(problem);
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
