/*
 * Draws a fixed-size piano keyboard and marks each key that carries a finger with a hand colour,
 * the finger digit and a hand letter. setPlacement turns a whole hand placement into a
 * note-to-finger map and passes it to setFingers. setFingers stores the map, rewrites the
 * accessible description, refits the drawn range, and asks for new geometry and a repaint.
 * sizeHint and paintEvent both place keys by counting white keys from m_low, so fitRange has to
 * run before either of them reads the range.
 */
#include "windows/piano/KeyboardPicture.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kWhiteWidth = 16;
constexpr int kWhiteHeight = 96;
constexpr int kBlackWidth = 10;
constexpr int kBlackHeight = 58;
constexpr int kNameHeight = 16;

bool isBlack(int note)
{
    // With C as pitch class 0, the classes 1, 3, 6, 8 and 10 are the five sharps of an octave.
    const int pc = note % 12;
    return pc == 1 || pc == 3 || pc == 6 || pc == 8 || pc == 10;
}

// White keys from C-1 (note 0) up to the note, the note itself excluded.
int whitesBelow(int note)
{
    // inOctave counts the white keys below each pitch class within one octave. For example, note
    // 64 gives 64 / 12 = 5 octaves, 5 * 7 = 35, plus inOctave[4] = 2, so 37. A black key gets the
    // count of the white key just above it, so its x lands on the edge between two white keys.
    static const int inOctave[12] = {0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6};
    return note / 12 * 7 + inOctave[note % 12];
}

QString handLetter(Side side)
{
    return side == Side::Left ? KeyboardPicture::tr("L", "left hand, on a piano key") : KeyboardPicture::tr("R", "right hand, on a piano key");
}

QColor handColour(Side side)
{
    return side == Side::Left ? QColor(0x2a, 0x6f, 0xdb) : QColor(0xd0, 0x3b, 0x3b);
}

} // namespace

KeyboardPicture::KeyboardPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("keyboardPicture"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(tr("Piano keyboard"));
    describe();
}

void KeyboardPicture::describe()
{
    // The picture read out: each placed key, low to high, with its hand and finger.
    QStringList keys;
    // m_fingers is a std::map, so this loop runs in ascending note order and the description reads
    // from low to high.
    for (const auto& [note, finger] : m_fingers) {
        keys << tr("%1: %2 finger %3").arg(noteName(note), finger.side == Side::Left ? tr("left hand") : tr("right hand"))
                    .arg(finger.number);
    }
    setAccessibleDescription(keys.isEmpty() ? tr("No key is placed yet") : keys.join(QStringLiteral("; ")));
}

void KeyboardPicture::setPlacement(const HandPlacement& placement)
{
    // A note that two fingers share keeps the finger written last: the right hand after the left,
    // and a higher finger after a lower one.
    std::map<int, Finger> fingers;
    for (Side side : {Side::Left, Side::Right})
        for (int i = 0; i < 5; ++i)
            fingers[placement.hand(side)[std::size_t(i)]] = Finger{side, i + 1};
    setFingers(fingers);
}

void KeyboardPicture::setFingers(const std::map<int, Finger>& fingers)
{
    m_fingers = fingers;
    describe();
    fitRange();
    updateGeometry();
    update();
}

void KeyboardPicture::fitRange()
{
    // The default range is 36 to 96, C2 to C7. Lowest placed note 30: 30 / 12 * 12 = 24, so the
    // picture starts at 24. Highest placed note 100: 96 + 12 = 108, so it ends at 108.
    m_low = 36;
    m_high = 96;
    if (!m_fingers.empty()) {
        // Whole octaves, so the picture starts and ends on a C.
        m_low = std::min(m_low, m_fingers.begin()->first / 12 * 12);
        m_high = std::max(m_high, m_fingers.rbegin()->first / 12 * 12 + 12);
    }
    // MIDI notes stop at 127, so the widened top is clamped there.
    m_high = std::min(m_high, 127);
}

QSize KeyboardPicture::sizeHint() const
{
    // The width is every white key from m_low to m_high inclusive, plus one pixel for the last
    // border. For the default range: whitesBelow(96) = 56 and whitesBelow(36) = 21, so 56 - 21 + 1
    // = 36 keys, and 36 * 16 + 1 = 577 pixels.
    return {(whitesBelow(m_high) - whitesBelow(m_low) + 1) * kWhiteWidth + 1, kWhiteHeight + kNameHeight};
}

void KeyboardPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont small = font();
    // The name font is one point smaller than the widget's font, but never below 6 points.
    small.setPointSizeF(std::max(6.0, small.pointSizeF() - 1));
    QFont bold = font();
    bold.setBold(true);
    const int first = whitesBelow(m_low);
    const auto keyRect = [&](int note) {
        // The x position is counted from the first drawn white key. A black key is centred on that
        // edge by the shift of half its width.
        const int x = (whitesBelow(note) - first) * kWhiteWidth;
        return isBlack(note) ? QRect(x - kBlackWidth / 2, 0, kBlackWidth, kBlackHeight)
                             : QRect(x, 0, kWhiteWidth, kWhiteHeight);
    };
    const auto finger = [&](int note) -> const Finger* {
        const auto it = m_fingers.find(note);
        return it == m_fingers.end() ? nullptr : &it->second;
    };
    // White keys are painted in the first pass and black keys in the second, so the shorter black
    // keys cover the white keys they overlap.
    for (bool black : {false, true}) {
        for (int note = m_low; note <= m_high; ++note) {
            if (isBlack(note) != black)
                continue;
            const QRect r = keyRect(note);
            const Finger* f = finger(note);
            p.setPen(Qt::black);
            // White keys get the hand colour lightened to 160%. Black keys keep it at 100%, its
            // full strength, so the digit stays readable in white.
            p.setBrush(f ? handColour(f->side).lighter(black ? 100 : 160) : (black ? QColor(Qt::black) : QColor(Qt::white)));
            p.drawRect(r);
            if (f) {
                p.setFont(bold);
                p.setPen(black ? Qt::white : Qt::black);
                // The digit sits in the lowest 20 pixels of the key, and the hand letter sits 18
                // pixels higher.
                p.drawText(QRect(r.left(), r.bottom() - 22, r.width(), 20), Qt::AlignCenter, QString::number(f->number));
                // The hand in a letter above the digit: not by its colour alone.
                p.drawText(QRect(r.left(), r.bottom() - 40, r.width(), 20), Qt::AlignCenter, handLetter(f->side));
            }
            // Only each C gets a name, in the strip under the keys. The strip is widened 4 pixels
            // on each side so the name is not clipped to one key's width.
            if (!black && note % 12 == 0) {
                p.setFont(small);
                p.setPen(palette().color(QPalette::WindowText));
                p.drawText(QRect(r.left() - 4, kWhiteHeight, kWhiteWidth + 8, kNameHeight), Qt::AlignCenter,
                           noteName(note));
            }
        }
    }
}
