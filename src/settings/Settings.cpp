/*
 * Holds the settings as texts in one hash and interprets them anew on each read, so the same text
 * can be asked for as a switch, a number or a colour. The typed setters turn their value into text
 * and pass through setText, which alone alters the hash and emits changed. Nothing here writes to
 * the store.
 */
#include "settings/Settings.h"

#include "settings/NumberReading.h"

#include <algorithm>

Settings::Settings(QObject *parent) : QObject(parent) {}

QString Settings::text(const SettingKey &key) const { return values_.value(key.name()); }

bool Settings::contains(const SettingKey &key) const { return values_.contains(key.name()); }

bool Settings::on(const SwitchKey &key) const { return text(key) == QLatin1String("1"); }

bool Settings::off(const SwitchKey &key) const { return text(key) == QLatin1String("0"); }

// Looser than on(): "2" is ticked but not on.
bool Settings::ticked(const SwitchKey &key) const { return number(key) >= 1; }

// Compared as text, so "03" is not 3 here although number() reads it as 3.
bool Settings::is(const NumberKey &key, int value) const { return text(key) == QString::number(value); }

int Settings::number(const SettingKey &key) const { return ReadInt(text(key)); }

int Settings::inRange(const NumberKey &key) const
{
    const KeySpec *spec = FindKey(key);
    Q_ASSERT_X(spec && spec->low <= spec->high, "Settings::inRange", qPrintable(key.name()));
    // Where assertions are compiled out, a key missing from the table falls back to the unlimited
    // reading.
    if (!spec)
        return number(key);
    return std::clamp(number(key), spec->low, spec->high);
}

double Settings::measure(const SettingKey &key) const { return ReadNumber(text(key)); }

QString Settings::colourText(const ColourKey &key) const
{
    const QString t = text(key);
    return t.isEmpty() ? DefaultOf(key) : t;
}

// The cast turns the signed reading back into the colour's bit pattern.
quint32 Settings::colour(const ColourKey &key) const { return quint32(ReadInt(colourText(key))); }

void Settings::setText(const SettingKey &key, const QString &text)
{
    auto at = values_.find(key.name());
    // An empty text for a new key is still inserted, so contains() becomes true, but no signal
    // follows.
    if (at == values_.end()) {
        values_.insert(key.name(), text);
        if (text.isEmpty())
            return;
    } else {
        if (*at == text)
            return;
        *at = text;
    }
    // Emitted after the hash is updated, so a directly connected slot already reads the new text.
    emit changed(key.name());
}

void Settings::set(const SwitchKey &key, bool on) { setText(key, TextOf(on)); }

void Settings::set(const NumberKey &key, int value) { setText(key, TextOf(value)); }

void Settings::set(const TwipsKey &key, double twips) { setText(key, TwipsTextOf(twips)); }

QString Settings::TextOf(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

QString Settings::TextOf(int value) { return QString::number(value); }

QString Settings::TwipsTextOf(double twips) { return TwipsText(twips); }
