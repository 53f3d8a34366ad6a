#include "windows/info/KeyLayoutWindow.h"

#include "kit/DesignFont.h"
#include "kit/Resources.h"
#include "platform/KeyboardLayout.h"
#include "windows/info/LayoutKeyNames.h"

#include <QFile>

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// The picture read out: each finger's key, the letter keys named as the active layout prints them.
QString keysDescription()
{
    const QList<KeyboardLayout::PhysicalKey> keys{
        {55, 0x2f, QStringLiteral("V")}, {54, 0x2e, QStringLiteral("C")}, {53, 0x2d, QStringLiteral("X")}, {52, 0x2c, QStringLiteral("Z")}};
    QStringList names = KeyboardLayout::keyNames(QGuiApplication::platformName(), keys);
    for (qsizetype i = names.size(); i < keys.size(); ++i)
        names << keys[i].usName;
    return KeyLayoutWindow::tr("Left hand: thumb on the space bar, index finger on %1, middle finger on %2, ring finger on "
                               "%3, little finger on %4. Right hand: thumb on Page Down, index finger on Num Lock, "
                               "middle finger on the keypad's /, ring finger on its *, little finger on its -.")
        .arg(names[0], names[1], names[2], names[3]);
}

} // namespace

KeyLayoutWindow::KeyLayoutWindow(QWidget* parent) : FixedDialog(Lifetime::OneShot, parent)
{
    ensureResources();
    // Each showing is a new window: a layout changed since the last one is read now.
    QFile picture(QStringLiteral(":/keylayout.svg"));
    picture.open(QIODevice::ReadOnly);
    m_picture = std::make_unique<QSvgRenderer>(withActiveLayoutKeyNames(picture.readAll()));
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Key disposition"));
    setWindowIcon(QIcon(QStringLiteral(":/hand.svg")));
    setClientSizeTwips(7665, 7035);

    auto* caption = new QLabel(tr("Key disposition :"), this);
    caption->setObjectName(QStringLiteral("Label1"));
    QFont font = designFont();
    font.setPointSize(24);
    caption->setFont(font);
    // The picture leaves this strip between the hands empty; let it show around the text.
    caption->setAttribute(Qt::WA_TranslucentBackground);
    caption->setAlignment(Qt::AlignCenter);
    caption->setAccessibleDescription(keysDescription());
    QRect place = twipsRect(2280, 6240, 3615, 615);
    // A stand-in face may be wider than "MS Sans Serif": widen about the same centre, never cut.
    const int needed = caption->sizeHint().width();
    if (needed > place.width())
        place.adjust(-(needed - place.width() + 1) / 2, 0, (needed - place.width() + 1) / 2, 0);
    caption->setGeometry(place);
    fitToContents();
}

KeyLayoutWindow::~KeyLayoutWindow() = default;

void KeyLayoutWindow::addPianoPlacement(QWidget* picture, const QString& caption)
{
    picture->setParent(this);
    auto* label = new QLabel(caption, this);
    label->setObjectName(QStringLiteral("pianoCaption"));
    // The caption names the piano's picture for a screen reader.
    label->setBuddy(picture);
    const int top = height() + 8;
    label->move(8, top);
    label->adjustSize();
    const QSize pictureSize = picture->sizeHint();
    const int width = std::max({this->width(), pictureSize.width() + 16, label->width() + 16});
    picture->setGeometry((width - pictureSize.width()) / 2, label->geometry().bottom() + 6, pictureSize.width(),
                         pictureSize.height());
    setFixedSize(width, picture->geometry().bottom() + 10);
}

void KeyLayoutWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        close(); // as the close box: destroyed, and a running exec() ends
        return;
    default:
        FixedDialog::keyPressEvent(event);
    }
}

void KeyLayoutWindow::paintEvent(QPaintEvent* event)
{
    FixedDialog::paintEvent(event);
    QPainter painter(this);
    // At its own size from the top left: the window is a few pixels narrower, as designed.
    m_picture->render(&painter, QRectF(QPointF(0, 0), m_picture->defaultSize()));
}
