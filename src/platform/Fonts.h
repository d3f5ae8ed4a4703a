#pragma once

#include <QFont>
#include <QStringList>

// Maps the Windows font names the windows ask for ("ＭＳ Ｐ明朝", "ＭＳ ゴシック",
// "MS UI Gothic", "Times New Roman", ...) onto metric-alike installed fonts
// (IPA and Liberation). Call once after the application object exists.
void InstallFontSubstitutions();

// The first installed family that stands in for a Windows font name (its
// substitutes in the order InstallFontSubstitutions() lists them), or the name
// itself when none of them is installed (or it has no substitutes).
QString InstalledStandIn(const QString &windowsName);

// The font of a Windows family ("ＭＳ ゴシック", "ＭＳ 明朝", "MS UI Gothic",
// ...) asked for by the name of its installed stand-in: the face the
// substitutions lead to, without the search through every installed font
// that Qt makes for a family it does not find (once per script of the texts,
// when the first text in that font is laid out). A pointSize of 0 leaves the
// size unset, as QFont(family) does.
QFont WindowsFont(const QString &windowsName, qreal pointSize = 0);

// Makes "MS UI Gothic" 9 pt, the interface font of Japanese Windows, the
// default of every window, menu and dialog, asked for by the name of its
// installed stand-in: Qt looks a family it does not find up in fontconfig
// (once per script of the texts) and does the same for every family a font
// lists after its first, so the Windows name would cost each script of the
// first window's texts a search through every installed font. The stand-in
// has the Japanese glyphs the interface is written in, so no fallback font is
// looked for either. Call after InstallFontSubstitutions(), before any window
// exists.
void InstallDefaultUiFont();
