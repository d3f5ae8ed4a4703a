/*
 * Checks conversion between QString and CP932 bytes in both directions, giving literal text to
 * Encode and literal bytes to Decode and comparing exact results. Encode answers with a result
 * that carries either the bytes or the first character it refused and its position. Decode is
 * given nothing but bytes and has to settle between UTF-8 and CP932 itself, so several inputs here
 * are byte strings that could be read both ways. The tests share no state and can run in any
 * order.
 */
#include "platform/Cp932.h"

#include <QTest>

class TestCp932 : public QObject {
    Q_OBJECT
private slots:
    void roundTrip()
    {
        const QString line = QStringLiteral("山田太郎①㈱～, 1 \r\n");
        const Cp932::Encoded e = Cp932::Encode(line);
        QVERIFY(e.ok);
        QCOMPARE(e.bytes, QByteArray("\x8E\x52\x93\x63\x91\xBE\x98\x59\x87\x40\x87\x8A\x81\x60, 1 \r\n"));
        QCOMPARE(Cp932::Decode(e.bytes), line);
    }
    void lookAlikes_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QByteArray>("bytes");
        // These are checked in the encoding direction only. Bytes 81 60 read back as the
        // full-width tilde, as the round trip above shows, so a wave dash does not survive a save
        // and a load unchanged.
        QTest::newRow("wave dash") << QStringLiteral("\u301C") << QByteArray("\x81\x60");
        QTest::newRow("double bar") << QStringLiteral("\u2016") << QByteArray("\x81\x61");
        QTest::newRow("minus") << QStringLiteral("\u2212") << QByteArray("\x81\x7C");
        QTest::newRow("cent") << QStringLiteral("\u00A2") << QByteArray("\x81\x91");
        QTest::newRow("pound") << QStringLiteral("\u00A3") << QByteArray("\x81\x92");
        QTest::newRow("not") << QStringLiteral("\u00AC") << QByteArray("\x81\xCA");
    }
    void lookAlikes()
    {
        QFETCH(QString, in);
        QFETCH(QByteArray, bytes);
        const Cp932::Encoded e = Cp932::Encode(in);
        QVERIFY(e.ok);
        QCOMPARE(e.bytes, bytes);
    }
    void refusal()
    {
        const Cp932::Encoded e = Cp932::Encode(QStringLiteral("ab😀c"));
        QVERIFY(!e.ok);
        QCOMPARE(e.badChar, QStringLiteral("😀"));
        // The index counts from zero, so a is 0, b is 1 and the emoji is 2. The emoji is two
        // UTF-16 units, and badChar has to hold both of them.
        QCOMPARE(e.badIndex, 2);
        QVERIFY(e.bytes.isEmpty());
        QCOMPARE(Cp932::Encode(QStringLiteral("한")).badChar, QStringLiteral("한"));
    }
    void refusalMessageNamesTheCharacter()
    {
        // The code point must be put together from the surrogate pair before it is printed: one
        // U+1F600, not two separate halves.
        QCOMPARE(Cp932::UnsupportedCharMessage(QStringLiteral("😀"), QStringLiteral("3 番の名前")),
                 QStringLiteral("3 番の名前 の「😀」（U+1F600）は保存できない文字です。　別の文字に直して下さい。　"));
        QCOMPARE(Cp932::UnsupportedCharMessage(QStringLiteral("한"), QStringLiteral("学校名")),
                 QStringLiteral("学校名 の「한」（U+D55C）は保存できない文字です。　別の文字に直して下さい。　"));
    }
    void utf8Detection()
    {
        QCOMPARE(Cp932::Decode(QByteArray("\xEF\xBB\xBF\xE5\xA4\xAA")), QStringLiteral("太"));
        QCOMPARE(Cp932::Decode(QByteArray("\xE5\xA4\xAA\xE9\x83\x8E")), QStringLiteral("太郎"));
        // 0x91 is a UTF-8 continuation byte and cannot start a character, which rules UTF-8 out
        // for this input.
        QCOMPARE(Cp932::Decode(QByteArray("\x91\xBE\x98\x59")), QStringLiteral("太郎"));
        QCOMPARE(Cp932::Decode(QByteArray("abc")), QStringLiteral("abc"));
        // CP932 bytes that happen to look like UTF-8 lead bytes but are not valid UTF-8.
        QCOMPARE(Cp932::Decode(QByteArray("\x82\xA0\x82\xA2, 2 \r\n")), QStringLiteral("あい, 2 \r\n"));
        // A whole CP932 roster line with half-width katakana.
        QCOMPARE(Cp932::Decode(QByteArray("\xB6\xC0\xB6\xC5, 1 \r\n")), QStringLiteral("ｶﾀｶﾅ, 1 \r\n"));
    }
    // Cases the fuzzer found: control codes and invalid bytes must read as
    // themselves or as U+FFFD, never as another control code, and bytes that
    // happen to be valid UTF-8 but spell no plausible text stay CP932.
    void fuzzRegressions_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // Half-width katakana lie at a fixed distance from their bytes: 0xBB + 0xFEC0 = U+FF7B and
        // 0xA4 + 0xFEC0 = U+FF64. FF and FE each become one U+FFFD.
        QTest::newRow("0x1A and 0xFF") << QByteArray("\xFF\xBB\xFE\xA4\x1A")
                                       << QStringLiteral("\uFFFD\uFF7B\uFFFD\uFF64\u001A");
        QTest::newRow("0x1C and 0x7F") << QByteArray("a\x1C\x7F") << QStringLiteral("a\u001C\u007F");
        // D5 8E is well-formed UTF-8 for the Armenian letter U+054E, so validity alone cannot
        // decide. As CP932, D5 is one half-width kana and 8E 78 is one kanji.
        QTest::newRow("katakana and kanji that look like UTF-8")
            << QByteArray("\xD5\x8E\x78, 1 \r\n") << QStringLiteral("\uFF95\u652F, 1 \r\n");
        QTest::newRow("half-width kana before full-width kana")
            << QByteArray("\xC3\x83\x41") << QStringLiteral("\uFF83\u30A2");
        // The opposite outcome to the two rows above: here the UTF-8 reading gives Japanese text,
        // so it wins.
        QTest::newRow("UTF-8 Japanese that is also valid CP932")
            << QByteArray("\xE5\xB1\xB1\xE7\x94\xB0") << QStringLiteral("山田");
        // A lead byte and a trail byte with no character assigned give one U+FFFD for the pair;
        // the 0x40 must not come out as a separate @.
        QTest::newRow("unknown pair") << QByteArray("\x85\x40") << QStringLiteral("\uFFFD");
    }
    void fuzzRegressions()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(Cp932::Decode(bytes), text);
    }
    void controlCodesRoundTrip()
    {
        const QString text = QStringLiteral("\u001A\u001C\u007F");
        QCOMPARE(Cp932::Encode(text).bytes, QByteArray("\x1A\x1C\x7F"));
        QCOMPARE(Cp932::Decode(QByteArray("\x1A\x1C\x7F")), text);
    }
    void bestFitMappingsAreRefused()
    {
        // ¥ has no CP932 character of its own; writing it as a backslash
        // would change the name.
        const Cp932::Encoded e = Cp932::Encode(QStringLiteral("a\u00A5"));
        QVERIFY(!e.ok);
        QCOMPARE(e.badChar, QStringLiteral("\u00A5"));
        // The full-width yen sign has a CP932 code of its own, so only the half-width one is
        // refused.
        QVERIFY(Cp932::Encode(QStringLiteral("\uFFE5")).ok);
    }
};

QTEST_GUILESS_MAIN(TestCp932)
#include "test_cp932.moc"
