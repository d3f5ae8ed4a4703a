#pragma once
// The program's settings in memory: the text of every key exactly as the
// store holds it, read and written through the key's type. Start-up fills it
// from the store; whoever changes an option writes the store and then this
// copy (AppContext::writeOption). Every change of a value through the
// program is announced by changed(key), so a window that follows a setting
// need not read them all again.

#include "settings/KeyTable.h"

#include <QHash>
#include <QObject>
#include <QString>

class Settings : public QObject {
    Q_OBJECT

public:
    explicit Settings(QObject *parent = nullptr);

    // The text as stored; "" for a key that was never loaded or set.
    QString text(const SettingKey &key) const;
    bool contains(const SettingKey &key) const;

    // A switch compared as text: on() for exactly "1", off() for exactly
    // "0"; any other text is neither.
    bool on(const SwitchKey &key) const;
    bool off(const SwitchKey &key) const;
    // A switch as a tick box shows it: its number value is 1 or more.
    bool ticked(const SwitchKey &key) const;

    // A choice compared as text: exactly the decimal digits of `value`.
    bool is(const NumberKey &key, int value) const;
    // The number reading of the text ("&H" hexadecimal, the fraction
    // dropped, "" and junk 0), unlimited.
    int number(const SettingKey &key) const;
    // The number held to the key's range in the table: "7" for OptLATab is
    // 3, "-4" for WaitTime 0.
    int inRange(const NumberKey &key) const;
    // The number reading with its fraction: twips, millimetres.
    double measure(const SettingKey &key) const;

    // A colour, 0x00BBGGRR or 0x800000nn; an empty text gives the key's
    // default ("&H80000012&" for OptHCol(0)), as does colourText().
    quint32 colour(const ColourKey &key) const;
    QString colourText(const ColourKey &key) const;

    // Sets a value in memory only; changed(key) follows when the text is
    // another than before (a key never set counts as "").
    void setText(const SettingKey &key, const QString &text);
    void set(const SwitchKey &key, bool on);
    void set(const NumberKey &key, int value);
    void set(const TwipsKey &key, double twips);
    // A switch or a number given as a literal would be read as a bool or a
    // pointer: setText says which text is meant.
    template <typename K>
    void set(const K &key, const char *text) = delete;

    // How a typed value is written: "1"/"0", decimal digits, twips text.
    static QString TextOf(bool on);
    static QString TextOf(int value);
    static QString TwipsTextOf(double twips);

    // Every key set so far with its text.
    const QHash<QString, QString> &values() const { return values_; }
    bool operator==(const Settings &other) const { return values_ == other.values_; }

signals:
    // A value changed through the program; `key` is its exact key text.
    void changed(const QString &key);

private:
    QHash<QString, QString> values_;
};
