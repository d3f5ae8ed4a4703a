// The typed layer over the in-memory options: how each typed reading takes a
// stored text, the change signal, and that typed writes leave the settings
// file exactly as the text writes always have.

#include "FileBytes.h"
#include "TestContext.h"
#include "settings/KeyTable.h"
#include "settings/Settings.h"
#include "shell/StartupLoad.h"

#include <QSignalSpy>
#include <QTest>

// QTest keeps its data columns in Qt's metatype system, so the key types are declared to it here,
// ahead of the class. addColumn<NumberKey>() and QFETCH(ColourKey, ...) below depend on it.
Q_DECLARE_METATYPE(SwitchKey)
Q_DECLARE_METATYPE(NumberKey)
Q_DECLARE_METATYPE(ColourKey)

class TestTypedSettings : public QObject {
    Q_OBJECT

private slots:
    // A stored switch has three readings that don't follow from one another. on() holds for
    // exactly "1" and off() for exactly "0", while ticked() goes by the number in the text: "2", "
    // 1", "1.9" and "&H1&" tick, "-1" and "ja" don't.
    void switches_data()
    {
        // The values of a row are streamed in the order and the types of these columns. A row with
        // another order or type stops the run when the data are built, not at compile time.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("off");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("1") << "1" << true << false << true;
        QTest::newRow("0") << "0" << false << true << false;
        // Empty text is neither on nor off, so code may not take !on() for off(). The rows "2" and
        // "ja" hold the same rule.
        QTest::newRow("empty") << "" << false << false << false;
        QTest::newRow("2 ticks, is not on") << "2" << false << false << true;
        QTest::newRow("-1") << "-1" << false << false << false;
        QTest::newRow("blank before 1") << " 1" << false << false << true;
        QTest::newRow("1.9") << "1.9" << false << false << true;
        QTest::newRow("&H1&") << "&H1&" << false << false << true;
        QTest::newRow("junk") << "ja" << false << false << false;
    }
    void switches()
    {
        QFETCH(QString, text);
        Settings s;
        // The text goes in through setText() and not through the typed set(), which could only
        // give "1" or "0". That is how malformed texts reach the three readings.
        s.setText(Key::OptDEnd(3), text);
        QTEST(s.on(Key::OptDEnd(3)), "on");
        QTEST(s.off(Key::OptDEnd(3)), "off");
        QTEST(s.ticked(Key::OptDEnd(3)), "ticked");
    }

    // number() gives the number as it stands in the text, and inRange() the same number limited to
    // the range of its key. "25" for WaitTime reads as 25 and then as 10, the key's upper end.
    void numbers_data()
    {
        QTest::addColumn<NumberKey>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("inRange");
        QTest::newRow("OptLATab 2") << Key::OptLATab << "2" << 2 << 2;
        QTest::newRow("OptLATab 7 shows tab 3") << Key::OptLATab << "7" << 7 << 3;
        QTest::newRow("OptLATab -1") << Key::OptLATab << "-1" << -1 << 0;
        QTest::newRow("OptLATab empty") << Key::OptLATab << "" << 0 << 0;
        QTest::newRow("OptLATab hexadecimal") << Key::OptLATab << "&H2&" << 2 << 2;
        QTest::newRow("WaitTime 25") << Key::WaitTime << "25" << 25 << 10;
        // The fraction is cut off, not rounded: "3.9" gives 3.
        QTest::newRow("WaitTime 3.9") << Key::WaitTime << "3.9" << 3 << 3;
        QTest::newRow("WaitTime junk") << Key::WaitTime << "ten" << 0 << 0;
        // A range need not begin at 0. Here "0" is a readable number but lies below the lowest
        // choice, so inRange() lifts it to 1.
        QTest::newRow("OptRsize 0 keeps to 1..2") << Key::OptRsize << "0" << 0 << 1;
        QTest::newRow("OptKeta 5") << Key::OptKeta << "5" << 5 << 2;
        QTest::newRow("OptMColor 4") << Key::OptMColor << "4" << 4 << 4;
        QTest::newRow("StInfo(4) 9") << Key::StInfoVariant() << "9" << 9 << 4;
        QTest::newRow("NoZaseki(11) 57") << Key::NoZaseki(11) << "57" << 57 << 56;
        // The margins run from -250 to 250, so this row and the next one check the limit at both
        // ends.
        QTest::newRow("margin 400") << Key::OptNewPrnMargin(9) << "400" << 400 << 250;
        QTest::newRow("margin -300") << Key::OptNewPrnMargin(10) << "-300" << -300 << -250;
        QTest::newRow("OptSwap(1) 0") << Key::OptSwap(1) << "0" << 0 << 1;
        QTest::newRow("OptSwap(0) 60") << Key::OptSwap(0) << "60" << 60 << 56;
    }
    void numbers()
    {
        QFETCH(NumberKey, key);
        QFETCH(QString, text);
        Settings s;
        s.setText(key, text);
        QTEST(s.number(key), "number");
        QTEST(s.inRange(key), "inRange");
    }

    // A choice the program compares as text matches only its exact digits.
    void choiceAsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("four");
        QTest::newRow("4") << "4" << true;
        // As a number this would equal 4, and so would " 4" and "04". is() compares the text with
        // "4", so none of the three counts as choice 4.
        QTest::newRow("4.0") << "4.0" << false;
        QTest::newRow(" 4") << " 4" << false;
        QTest::newRow("04") << "04" << false;
        QTest::newRow("3") << "3" << false;
    }
    void choiceAsText()
    {
        QFETCH(QString, text);
        Settings s;
        s.setText(Key::OptMColor, text);
        QTEST(s.is(Key::OptMColor, 4), "four");
    }

    // Measures are read as double. Leading blanks are skipped, and text without a number gives 0.0
    // rather than an error, so a caller can't tell "junk" from a stored zero.
    void measures_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("1687.5") << "1687.5" << 1687.5;
        QTest::newRow("-120") << "-120" << -120.0;
        QTest::newRow("blank first") << "  2325" << 2325.0;
        QTest::newRow("junk") << "junk" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }
    void measures()
    {
        QFETCH(QString, text);
        Settings s;
        s.setText(Key::S_Left, text);
        QTEST(s.measure(Key::S_Left), "value");
    }

    // colour() gives the value to paint with and colourText() the text to show. They differ from
    // the stored text only where that is empty: then both give the default of that index.
    void colours_data()
    {
        QTest::addColumn<ColourKey>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<QString>("shownText");
        QTest::newRow("0 empty: its default") << Key::OptHCol(0) << "" << 0x80000012u << "&H80000012&";
        QTest::newRow("1 empty: its default") << Key::OptHCol(1) << "" << 0x00FFFFC0u << "&H00FFFFC0&";
        QTest::newRow("2 empty: its default") << Key::OptHCol(2) << "" << 0x80000012u << "&H80000012&";
        QTest::newRow("3 empty: its default") << Key::OptHCol(3) << "" << 0x0080C0FFu << "&H0080C0FF&";
        // 16777152 is 0x00FFFFC0 written in decimal. Both forms give the same colour, but
        // colourText() returns the form that was stored.
        QTest::newRow("decimal") << Key::OptHCol(1) << "16777152" << 0x00FFFFC0u << "16777152";
        QTest::newRow("hexadecimal") << Key::OptHCol(1) << "&H00FFFFC0&" << 0x00FFFFC0u << "&H00FFFFC0&";
        QTest::newRow("system colour") << Key::OptHCol(3) << "&H80000012&" << 0x80000012u << "&H80000012&";
        // Unreadable text doesn't fall back to the default as empty text does: it reads as 0,
        // which is black, and its text is still shown unchanged.
        QTest::newRow("junk is black") << Key::OptHCol(3) << "rot" << 0u << "rot";
    }
    void colours()
    {
        QFETCH(ColourKey, key);
        QFETCH(QString, text);
        Settings s;
        s.setText(key, text);
        QTEST(s.colour(key), "colour");
        QTEST(s.colourText(key), "shownText");
        QCOMPARE(s.text(key), text); // the default is never put in its place
    }

    // Every choice and count of the table has a range that holds its default.
    void everyNumberHasItsRange()
    {
        // The loop runs over the key table itself, so a choice or count added there is checked
        // without a new row here. Other forms of key are passed over.
        for (const KeySpec &k : SettingKeys()) {
            if (k.form != KeyForm::Choice && k.form != KeyForm::Count)
                continue;
            // The comparison is strict, so a range left at low = high = 0 fails. The key is the
            // failure message because one test function covers the whole table.
            QVERIFY2(k.low < k.high, qPrintable(k.key));
            // toInt() gives 0 for text that isn't a whole number, so such a default passes only
            // where 0 lies within the range.
            const int def = k.defaultValue.toInt();
            QVERIFY2(def >= k.low && def <= k.high, qPrintable(k.key));
        }
    }

    // The typed writes must give the plain texts the store has held: bool as "1" or "0", and a
    // double without needless decimals, so -120.0 becomes "-120" and 1687.5 stays "1687.5".
    void typedWritesGiveTheirTexts()
    {
        Settings s;
        s.set(Key::OptDEnd(2), true);
        s.set(Key::OptCenter(2), false);
        s.set(Key::OptSwap(1), 56);
        s.set(Key::OptNewPrnMargin(9), -3);
        s.set(Key::S_Left, 1687.5);
        s.set(Key::S_Top, -120.0);
        QCOMPARE(s.text(Key::OptDEnd(2)), QStringLiteral("1"));
        QCOMPARE(s.text(Key::OptCenter(2)), QStringLiteral("0"));
        QCOMPARE(s.text(Key::OptSwap(1)), QStringLiteral("56"));
        QCOMPARE(s.text(Key::OptNewPrnMargin(9)), QStringLiteral("-3"));
        QCOMPARE(s.text(Key::S_Left), QStringLiteral("1687.5"));
        QCOMPARE(s.text(Key::S_Top), QStringLiteral("-120"));
    }

    void changeIsAnnouncedOnce()
    {
        Settings s;
        // The spy has to be connected before the first write, or the counts below would be one
        // short.
        QSignalSpy spy(&s, &Settings::changed);
        s.setText(Key::OptView, QStringLiteral("1"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("OptView"));
        // The same value again, in text or typed, is no change.
        s.setText(Key::OptView, QStringLiteral("1"));
        // A typed true becomes the text "1", which is already there. The comparison is between
        // texts, so no signal follows.
        s.set(Key::OptView, true);
        QCOMPARE(spy.count(), 1);
        s.set(Key::OptView, false);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("OptView"));
        // "" for a key never set reads as before; the key is there from now on.
        s.setText(Key::Maing, QString());
        QCOMPARE(spy.count(), 2);
        QVERIFY(s.contains(Key::Maing));
        s.setText(Key::OptHCol(2), QStringLiteral("255"));
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(2).at(0).toString(), QStringLiteral("OptHCol(2)"));
    }

    // A window that follows a setting hears a change made through the context
    // once the store and the in-memory copy both hold it.
    void writeOptionAnnouncesAfterTheStore()
    {
        TestContext t;
        QStringList heard;
        // The lambda runs inside the signal and reads both copies at that moment. If the signal
        // came before the write to the store, the part after "=" would still be the old text and
        // the list below would differ.
        QObject::connect(&t.state.options, &Settings::changed, [&](const QString &key) {
            heard << key + QLatin1Char('=') + t.settings.ReadSetting(QStringLiteral("Config"), key) + QLatin1Char('/')
                         + t.state.options.text(SettingKey(key));
        });
        t.ctx.writeOption(Key::OptKeta, 2);
        t.ctx.writeOption(Key::OptKeta, 2);
        t.ctx.writeOption(Key::OptLay, true);
        t.ctx.writeOption(Key::OptHCol(0), QStringLiteral("16777152"));
        // OptKeta stands here once although it was written twice: the second, equal write is
        // silent.
        QCOMPARE(heard, (QStringList{"OptKeta=2/2", "OptLay=1/1", "OptHCol(0)=16777152/16777152"}));
    }

    // Typed writes through the context store the same bytes as the texts
    // written by hand (the INI file writes a key's parentheses as %28 %29).
    void typedWritesKeepTheFileBytes()
    {
        TestContext t;
        t.ctx.writeOption(Key::OptDEnd(3), true);
        t.ctx.writeOption(Key::OptCenter(3), false);
        t.ctx.writeOption(Key::OptSwap(0), 12);
        t.ctx.writeOption(Key::StInfoVariant(), 2);
        t.ctx.writeOption(Key::BackDT(1), false);
        t.ctx.writeOption(Key::OptNewPrnMargin(10), -7);
        // The keys stand in alphabetical order within their section, not in the order of the
        // writes above. The section comes from the key: the same writeOption() call puts StInfo(4)
        // and OptNewPrn(10) under RltVal and the others under Config.
        QCOMPARE(FileBytes(t.settings.fileName()),
                 QByteArray("[Config]\nBackDT%281%29=0\nOptCenter%283%29=0\nOptDEnd%283%29=1\nOptSwap%280%29=12\n\n"
                            "[RltVal]\nOptNewPrn%2810%29=-7\nStInfo%284%29=2\n"));
    }

    // Start-up fills the typed settings with the texts it corrects: what it
    // reads is what the store holds afterwards.
    void startupCorrectionsAsTyped()
    {
        TestContext t;
        // The store is filled before start-up runs, with two texts to be corrected (OptLATab "4",
        // OptRsize "0") and one that is no valid switch (OptClm2 "7").
        t.settings.WriteSetting(QStringLiteral("Config"), QStringLiteral("OptLATab"), QStringLiteral("4"));
        t.settings.WriteSetting(QStringLiteral("Config"), QStringLiteral("OptRsize"), QStringLiteral("0"));
        t.settings.WriteSetting(QStringLiteral("Config"), QStringLiteral("OptClm2"), QStringLiteral("7"));
        QSignalSpy spy(&t.state.options, &Settings::changed);
        RunStartupSteps(t.state, t.settings, t.dataPath(), QSizeF(15375, 12375), t.clock, [] {});
        // number() doesn't limit its result, so a 3 here shows that the text itself was changed
        // from "4" and not merely limited on reading. The same goes for OptRsize below.
        QCOMPARE(t.state.options.number(Key::OptLATab), 3);
        QCOMPARE(t.state.options.number(Key::OptRsize), 1);
        QVERIFY(!t.state.options.on(Key::OptClm2) && !t.state.options.off(Key::OptClm2));
        QCOMPARE(t.state.options.colour(Key::OptHCol(3)), 0x0080C0FFu);
        QCOMPARE(t.settings.ReadSetting(QStringLiteral("Config"), QStringLiteral("OptLATab")), QStringLiteral("3"));
        QVERIFY(spy.count() > 0);
    }
};

// Makes the main() that runs the private slots. The moc file has to be included after it, because
// a Q_OBJECT class defined in a .cpp file has its generated code compiled here.
QTEST_MAIN(TestTypedSettings)
#include "test_typedsettings.moc"
