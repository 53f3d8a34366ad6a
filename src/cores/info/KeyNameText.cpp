#include "cores/info/KeyNameText.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& markedElement()
{
    // The opening tag (1), the element's name (2), the key code (3), its text (4), the closing tag (5).
    static const QRegularExpression marked(
        QStringLiteral(R"re((<(\w+)\b[^>]*\bdata-keycode="(\d+)"[^>]*>)([^<]*)(</\2>))re"));
    return marked;
}

} // namespace

QList<KeyboardLayout::PhysicalKey> markedKeys(const QByteArray& markup)
{
    QList<KeyboardLayout::PhysicalKey> keys;
    QList<int> seen;
    const QString text = QString::fromUtf8(markup);
    for (QRegularExpressionMatchIterator it = markedElement().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int code = m.captured(3).toInt();
        if (seen.contains(code))
            continue;
        seen << code;
        // In the main block, the Windows scan code is the evdev code: none of its keys is extended.
        keys.append({code, code - 8, m.captured(4)});
    }
    return keys;
}

QByteArray withKeyNames(const QByteArray& markup, const QHash<int, QString>& nameByKeyCode)
{
    const QString text = QString::fromUtf8(markup);
    QString out;
    out.reserve(text.size());
    qsizetype done = 0;
    for (QRegularExpressionMatchIterator it = markedElement().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const auto name = nameByKeyCode.constFind(m.captured(3).toInt());
        if (name == nameByKeyCode.cend())
            continue;
        out += QStringView(text).mid(done, m.capturedStart(4) - done);
        out += name->toHtmlEscaped();
        done = m.capturedEnd(4);
    }
    out += QStringView(text).mid(done);
    return out.toUtf8();
}
