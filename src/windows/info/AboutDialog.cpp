/*
 * Builds the About box from widgets at fixed positions: plain-text labels, a framed hand picture
 * drawn from an SVG resource, and two buttons. OK finishes the dialog as accepted and Esc as
 * rejected. System Info calls the callback passed to the constructor and shows a message box when
 * there is no callback or it returns false. The paint handler lets the base class paint first,
 * then draws an etched separator over it. The title and version text come from static helpers that
 * other code can call without a dialog.
 */
#include "windows/info/AboutDialog.h"

#include "kit/DesignFont.h"
#include "kit/Resources.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVersionNumber>

#include <algorithm>

namespace {

QFont sansSerif(qreal pointSize, bool bold = false)
{
    // The design font is changed on a local copy, so each label gets its own size and weight, for
    // example 8.25 points, or 13.5 bold for the title.
    QFont font = designFont();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QRect& place, const QFont& font)
{
    // The label is owned by `parent`. It is returned so callers can chain settings such as the
    // accessible description onto it.
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    // The text is forced to black through the palette, so it does not follow the style's text
    // colour.
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

// A stand-in face may need more lines than "MS Sans Serif" did: the label grows downwards, into
// the free space the layout leaves below each text.
void wrapWords(QLabel* label)
{
    label->setWordWrap(true);
    // heightForWidth gives the height the wrapped text needs at the label's current width. The max
    // keeps the designed height when the text already fits, so a label can grow but never shrink.
    label->resize(label->width(), std::max(label->height(), label->heightForWidth(label->width())));
}

QPixmap handPicture(const QSize& size, qreal devicePixelRatio)
{
    // The pixmap is made in device pixels and tagged with the ratio, so it lays out at `size` but
    // stays sharp. For example, 68x76 at ratio 2 is 136x152 real pixels.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // The transparent fill lets the label show through wherever the centred hand leaves margins.
    pixmap.fill(Qt::transparent);
    QSvgRenderer hand(QStringLiteral(":/hand.svg"));
    // The picture keeps its own proportions within the box, centred.
    QSizeF drawn = QSizeF(hand.defaultSize()).scaled(QSizeF(size), Qt::KeepAspectRatio);
    // Half the leftover width and height on each side centres the scaled picture in the box.
    const QPointF corner((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2);
    QPainter painter(&pixmap);
    hand.render(&painter, QRectF(corner, drawn));
    return pixmap;
}

} // namespace

AboutDialog::AboutDialog(std::function<bool()> startSysInfo, QWidget* parent)
    : FixedDialog(Lifetime::OneShot, parent), m_startSysInfo(std::move(startSysInfo))
{
    // Called before the ":/hand.svg" resource is first used, for the window icon and the picture.
    ensureResources();
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About ") + applicationTitle());
    setWindowIcon(QIcon(QStringLiteral(":/hand.svg")));
    setClientSizeTwips(5940, 3540);
    placeOnScreenTwips(2340, 1935);
    setFont(sansSerif(8.25));

    // A picture box sized to its picture, with the sunken border round it.
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    icon->setLineWidth(2);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(handPicture(QSize(68, 76), devicePixelRatioF()));
    // The box is the picture plus 2 pixels on each side, room for the sunken frame of line width
    // 2: 72x80 in all.
    icon->setGeometry(QRect(QPoint(px(120), px(120)), QSize(68 + 4, 76 + 4)));
    icon->setAccessibleName(applicationTitle());
    icon->setAccessibleDescription(tr("The program's picture: a hand"));

    addLabel(this, "lblTitle", applicationTitle(), twipsRect(1530, 240, 3885, 360), sansSerif(13.5, true))
        ->setAccessibleDescription(tr("The program's name"));
    addLabel(this, "lblVersion", versionText(), twipsRect(1500, 600, 3435, 225), font())
        ->setAccessibleDescription(tr("The version of this program"));
    QLabel* description = addLabel(this, "lblDescription",
             tr("Application is testing and enhancing manual abilities indispensable for better piano playing ."),
             twipsRect(1560, 1560, 3765, 450), font());
    // Wrapping is applied after the label has its final width and font, because the height it
    // needs depends on both.
    wrapWords(description);
    QLabel* disclaimer = addLabel(this, "lblDisclaimer",
             tr("Velmora is made by the Velmora team for pianists who want both hands to be equally "
                "free. Practise a little every day."),
             twipsRect(240, 2625, 3870, 825), font());
    wrapWords(disclaimer);
    for (QLabel* about : {description, disclaimer})
        about->setAccessibleDescription(tr("What the program is for"));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(twipsRect(4245, 2640, 1260, 345));
    ok->setDefault(true);
    auto* sysInfo = new QPushButton(tr("&System Info..."), this);
    sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    sysInfo->setGeometry(twipsRect(4260, 3075, 1245, 345));
    setTabOrder(ok, sysInfo);
    ok->setAccessibleDescription(tr("Closes this window"));
    sysInfo->setAccessibleDescription(tr("Starts the system's own information program"));
    ok->setFocus();
    fitToContents();

    connect(ok, &QPushButton::clicked, this, &AboutDialog::cmdOK_Click);
    connect(sysInfo, &QPushButton::clicked, this, &AboutDialog::StartSysInfo);
}

QString AboutDialog::applicationTitle()
{
    return tr("Velmora");
}

QString AboutDialog::versionText()
{
    QString version = QCoreApplication::applicationVersion();
    // When the application has no version set, the version compiled into the program is used
    // instead.
    if (version.isEmpty())
        version = QStringLiteral(VELMORA_VERSION);
    const QVersionNumber number = QVersionNumber::fromString(version);
    return tr("Version ") + QStringLiteral("%1.%2.%3").arg(number.majorVersion()).arg(number.minorVersion()).arg(number.microVersion());
}

void AboutDialog::cmdOK_Click()
{
    finish(Accepted);
}

void AboutDialog::StartSysInfo()
{
    // The emptiness test comes first, so an empty std::function is never called. The message
    // follows both when there is no callback and when it returns false.
    if (m_startSysInfo && m_startSysInfo())
        return;
    QMessageBox message(QMessageBox::NoIcon, applicationTitle(), tr("System Information Is Unavailable At This Time"),
                        QMessageBox::Ok, this);
    message.setObjectName(QStringLiteral("sysInfoMessage"));
    // Shown modally with this dialog as parent, so it blocks until its OK is pressed.
    message.exec();
}

void AboutDialog::keyPressEvent(QKeyEvent* event)
{
    // OK is also the cancel button here: Esc closes the box, as Enter does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        finish(Rejected);
        return;
    }
    FixedDialog::keyPressEvent(event);
}

void AboutDialog::paintEvent(QPaintEvent* event)
{
    FixedDialog::paintEvent(event);
    // The etched separator above the buttons: a grey line with a white one just below it.
    QPainter painter(this);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    // The +0.5 puts the 1-pixel grey line on a pixel centre so it is drawn crisp. The 2-pixel
    // white line is centred one pixel lower and fills the rows just below it.
    painter.drawLine(QPointF(px(90), px(2445) + 0.5), QPointF(px(5654), px(2445) + 0.5));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(QPointF(px(105), px(2460) + 1), QPointF(px(5654), px(2460) + 1));
}
