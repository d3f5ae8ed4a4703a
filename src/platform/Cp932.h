#pragma once
// Text in code page 932 (the Japanese Windows code page), the encoding of
// every roster, result and list file.

#include <QByteArray>
#include <QString>

namespace Cp932 {

struct Encoded {
    QByteArray bytes;
    bool ok = true;
    QString badChar;   // the first character CP932 cannot hold, when !ok
    int badIndex = -1; // its position in the (look-alike mapped) text
};

// Maps the look-alikes that Linux input methods produce onto their CP932
// twins (〜 → ～, ‖ → ∥, − → －, ¢ £ ¬ → ￠ ￡ ￢).
QString MapLookAlikes(const QString &text);

// Encodes after MapLookAlikes. Never writes "?" for a character it cannot
// hold: it reports the character instead and returns no bytes.
Encoded Encode(const QString &text);

// Decodes a whole file: UTF-8 when it starts with a byte-order mark or is
// valid UTF-8 holding multi-byte characters, CP932 otherwise.
QString Decode(const QByteArray &bytes);

// The file's text without the end-of-file mark that DOS and old Windows
// editors write: a last byte 0x1A (Ctrl-Z), followed by nothing else. It can
// never be part of a character: no CP932 or UTF-8 byte of a character is 0x1A.
QByteArray WithoutEndOfFileMark(const QByteArray &bytes);

// Decodes CP932 only.
QString DecodeCp932(const QByteArray &bytes);

// A file name as the file system spells it, as text to show: UTF-8 when it
// is valid UTF-8, else code page 932 (names of files brought from Windows),
// a replacement mark for each byte that is neither.
QString DecodeFileName(const QByteArray &native);

// The message for a character that cannot be saved, naming it and where it is.
QString UnsupportedCharMessage(const QString &ch, const QString &where);

} // namespace Cp932
