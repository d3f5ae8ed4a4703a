#pragma once

#include <QStringList>

// Maps the Windows font names the windows ask for ("ＭＳ Ｐ明朝", "ＭＳ ゴシック",
// "MS UI Gothic", "Times New Roman", ...) onto metric-alike installed fonts
// (IPA and Liberation). Call once after the application object exists.
void InstallFontSubstitutions();

// Makes "MS UI Gothic" 9 pt, the interface font of Japanese Windows, the
// default of every window, menu and dialog. Its stand-in has the Japanese
// glyphs the interface is written in, so Qt need not look for fallback fonts
// to draw it. Call after InstallFontSubstitutions(), before any window exists.
void InstallDefaultUiFont();

// Loads the system's font configuration (fontconfig's FcInit: its XML files
// and font caches) ahead of Qt, which would otherwise do it on the first text
// a window measures. Safe to call from any thread and before the application
// object exists; does nothing where Qt does not use fontconfig.
void PreloadFontConfiguration();

// Fills Qt's process-wide font tables the first window needs: the list of
// installed families and the fallback families that supply the glyphs the
// default font lacks for the given texts. Call from any thread once the
// application object exists and the substitutions are installed.
void PreloadFontTables(const QStringList &texts);
