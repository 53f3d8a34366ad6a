/*
 * Table-driven test of countFromText, which reads the number at the start of a text as a signed
 * 16-bit count, rounding halves to the even neighbour and giving no value when the result falls
 * outside -32768..32767. The data function lists each text with an optional expected count, and
 * the test function checks first whether a value came back, then the value itself.
 */
#include "settings/CountText.h"

#include <QtTest>

#include <optional>

class CountTextTest : public QObject {
    Q_OBJECT
private slots:
    void readsLeadingNumberRoundedHalfToEven_data();
    void readsLeadingNumberRoundedHalfToEven();
};

void CountTextTest::readsLeadingNumberRoundedHalfToEven_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inRange");
    QTest::addColumn<int>("expected");

    // A missing expected value becomes inRange false with 0 in the expected column, which is then
    // never compared.
    const auto row = [](const char* name, const char* text, std::optional<int> expected) {
        QTest::newRow(name) << QString::fromUtf8(text) << expected.has_value() << expected.value_or(0);
    };
    const std::optional<int> outOfRange;

    row("plain number", "35", 35);
    row("number then letters", "12abc", 12);
    row("letters only", "abc", 0);
    row("empty", "", 0);
    row("leading blanks", " 42", 42);
    row("leading tab", "\t9", 9);
    row("minus sign", "-3", -3);
    row("plus sign", "+4", 4);
    row("sign alone", "-", 0);
    row("blank inside stops the number", "1 2", 1);
    // Halves go to the even neighbour, the way a 16-bit conversion of a decimal rounds.
    row("7.5 rounds up to even", "7.5", 8);
    row("6.5 rounds down to even", "6.5", 6);
    row("2.5 rounds down to even", "2.5", 2);
    row("3.5 rounds up to even", "3.5", 4);
    // Expecting 3 means the digits beyond the half must count; a double would hold this as exactly
    // 2.5 and give 2.
    row("just above a half rounds up", "2.5000000000000000001", 3);
    row("below a half rounds down", "2.49", 2);
    row("negative half to even", "-2.5", -2);
    row("negative above half", "-2.7", -3);
    row("fraction without whole part", ".5", 0);
    row("point without fraction", "7.", 7);
    row("no exponent", "1e3", 1);
    row("second point stops the number", "1.2.9", 1);
    row("lowest", "-32768", -32768);
    row("highest", "32767", 32767);
    // Range is judged after rounding: -32768.5 goes to the even -32768.
    row("half below lowest rounds into range", "-32768.5", -32768);
    row("above highest", "40000", outOfRange);
    // 32767.6 rounds to 32768, one past the qint16 maximum.
    row("rounds above highest", "32767.6", outOfRange);
    row("below lowest", "-32769", outOfRange);
    // Overflow must come back as no value, not as a wrapped count.
    row("far too many digits", "123456789012345678901234567890", outOfRange);
}

void CountTextTest::readsLeadingNumberRoundedHalfToEven()
{
    QFETCH(QString, text);
    QFETCH(bool, inRange);
    QFETCH(int, expected);
    const std::optional<qint16> result = countFromText(text);
    QCOMPARE(result.has_value(), inRange);
    if (inRange)
        QCOMPARE(int(*result), expected);
}

QTEST_GUILESS_MAIN(CountTextTest)
#include "unit_counttext.moc"
