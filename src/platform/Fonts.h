#pragma once

// Maps the Windows font names the windows ask for ("ＭＳ Ｐ明朝", "ＭＳ ゴシック",
// "MS UI Gothic", "Times New Roman", ...) onto metric-alike installed fonts
// (IPA and Liberation). Call once after the application object exists.
void InstallFontSubstitutions();
