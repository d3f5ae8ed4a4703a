/*
 * Maps Windows font names to families installed here. InstallFontSubstitutions fills Qt's
 * substitution table, which InstalledStandIn reads to pick a family for WindowsFont and
 * InstallDefaultUiFont. It therefore has to run before them; without the table, a name with no
 * substitutes comes back unchanged.
 */
#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

void InstallFontSubstitutions()
{
    struct Map {
        const char16_t *windowsName;
        QStringList installed;
    };
    // The proportional IPA faces stand in for the proportional MS faces, the
    // fixed-pitch ones for the fixed-pitch, so that names fit their boxes alike.
    const Map maps[] = {
        {u"ＭＳ 明朝", {QStringLiteral("IPAMincho"), QStringLiteral("IPAPMincho")}},
        {u"ＭＳ Ｐ明朝", {QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho")}},
        {u"ＭＳ ゴシック", {QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic")}},
        {u"ＭＳ Ｐゴシック", {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")}},
        {u"MS UI Gothic", {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")}},
        {u"MS Mincho", {QStringLiteral("IPAMincho")}},
        {u"MS Gothic", {QStringLiteral("IPAGothic")}},
        {u"MS PMincho", {QStringLiteral("IPAPMincho")}},
        {u"MS PGothic", {QStringLiteral("IPAPGothic")}},
        {u"Times New Roman", {QStringLiteral("Liberation Serif"), QStringLiteral("IPAPMincho")}},
        {u"Arial", {QStringLiteral("Liberation Sans"), QStringLiteral("IPAPGothic")}},
        {u"Courier New", {QStringLiteral("Liberation Mono"), QStringLiteral("IPAGothic")}},
        {u"MS Sans Serif", {QStringLiteral("Liberation Sans"), QStringLiteral("IPAPGothic")}},
    };
    // The order within each list is the order of preference: "ＭＳ 明朝" tries the fixed-pitch
    // IPAMincho before IPAPMincho.
    for (const Map &m : maps)
        QFont::insertSubstitutions(QString::fromUtf16(m.windowsName), m.installed);
}

QString InstalledStandIn(const QString &windowsName)
{
    // Qt keeps the substitutes in lower case; the family is named as the
    // font database spells it.
    const QStringList substitutes = QFont::substitutes(windowsName);
    if (substitutes.isEmpty())
        return windowsName;
    const QStringList installed = QFontDatabase::families();
    // Substitutes form the outer loop so that their preference decides, not the order in which the
    // database lists its families.
    for (const QString &substitute : substitutes)
        for (const QString &family : installed)
            if (family.compare(substitute, Qt::CaseInsensitive) == 0)
                return family;
    // With no substitute installed, the Windows name is returned and the choice is left to Qt's
    // own font matching.
    return windowsName;
}

QFont WindowsFont(const QString &windowsName, qreal pointSize)
{
    QFont f(InstalledStandIn(windowsName));
    // A size of zero or less is no valid point size for Qt, so the font keeps its default size.
    if (pointSize > 0)
        f.setPointSizeF(pointSize);
    return f;
}

void InstallDefaultUiFont() { QGuiApplication::setFont(QFont(InstalledStandIn(QStringLiteral("MS UI Gothic")), 9)); }
