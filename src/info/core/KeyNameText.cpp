/*
 * Copies the markup through unchanged, except the text inside each marked element, which becomes
 * the escaped name for its finger.
 */
#include "info/core/KeyNameText.h"

#include <QRegularExpression>

QByteArray withLetterKeyNames(const QByteArray& markup, const QStringList& names)
{
    // Groups: the opening tag, the element name (the closing tag must repeat it), the finger digit
    // and the closing tag. An element whose text holds a '<' is not matched.
    static const QRegularExpression marked(
        QStringLiteral(R"re((<(\w+)\b[^>]*\bdata-letter-key="([2-5])"[^>]*>)[^<]*(</\2>))re"));
    const QString text = QString::fromUtf8(markup);
    QString out;
    out.reserve(text.size());
    qsizetype done = 0;
    for (QRegularExpressionMatchIterator it = marked.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Finger 5 gives index 0 and finger 2 gives index 3.
        const int index = 5 - m.captured(3).toInt(); // little finger first
        out += QStringView(text).mid(done, m.capturedStart(0) - done);
        out += m.captured(1);
        // With too few names, the original text stays.
        out += index < names.size() ? names.at(index).toHtmlEscaped() : QStringView(text).mid(m.capturedEnd(1), m.capturedStart(4) - m.capturedEnd(1)).toString();
        out += m.captured(4);
        done = m.capturedEnd(0);
    }
    out += QStringView(text).mid(done);
    return out.toUtf8();
}
