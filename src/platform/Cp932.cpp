#include "platform/Cp932.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace Cp932 {

namespace {
// ICU's converter under this name is the Windows code page 932 (NEC and IBM
// extensions included: ① ㈱ ～ round-trip).
constexpr const char *kCodec = "windows-31j";

bool IsValidUtf8WithMultibyte(const QByteArray &bytes)
{
    bool multibyte = false;
    const int n = bytes.size();
    for (int i = 0; i < n;) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        int len;
        quint32 cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n)
            return false;
        for (int k = 1; k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(bytes[i + k]);
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        multibyte = true;
        i += len;
    }
    return multibyte;
}
} // namespace

QString MapLookAlikes(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        switch (c.unicode()) {
        case 0x301C: c = QChar(0xFF5E); break; // 〜 → ～
        case 0x2016: c = QChar(0x2225); break; // ‖ → ∥
        case 0x2212: c = QChar(0xFF0D); break; // − → －
        case 0x00A2: c = QChar(0xFFE0); break; // ¢ → ￠
        case 0x00A3: c = QChar(0xFFE1); break; // £ → ￡
        case 0x00AC: c = QChar(0xFFE2); break; // ¬ → ￢
        default: break;
        }
    }
    return out;
}

namespace {
// Decodes one double-byte character (or a run of them) through ICU. Single
// bytes never go through ICU: its converter for this code page swaps the
// control codes 0x1A, 0x1C and 0x7F the way IBM's code page does, which
// Windows does not.
QString DecodePairs(QStringDecoder &dec, const QByteArray &pairs)
{
    QString text = dec.decode(pairs);
    // A pair ICU does not know comes out as its substitution control code;
    // no pair stands for that code.
    for (QChar &c : text)
        if (c == QChar(0x1A))
            c = QChar(0xFFFD);
    return text;
}

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// Bytes that are valid CP932 and valid UTF-8 at once are taken for UTF-8
// only when the UTF-8 reading looks like Japanese text: at least one kana,
// kanji, ideographic or full-width character, and nothing outside the
// characters a class list holds. Short CP932 runs such as a half-width kana
// followed by a full-width one can form valid UTF-8, but they spell Latin or
// stray symbols, not Japanese.
bool PlausibleUtf8Text(const QString &text)
{
    bool japanese = false;
    for (const char32_t cp : text.toUcs4()) {
        if (cp < 0x80)
            continue;
        const bool cjk = (cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x4DBF)
                         || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF)
                         || (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FA1F);
        const bool other = (cp >= 0x00A0 && cp <= 0x024F) || (cp >= 0x0391 && cp <= 0x03C9)
                           || (cp >= 0x0401 && cp <= 0x0451) || (cp >= 0x2000 && cp <= 0x27BF)
                           || (cp >= 0x3200 && cp <= 0x33FF) || (cp >= 0x1F300 && cp <= 0x1FAFF);
        if (!cjk && !other)
            return false;
        japanese = japanese || cjk;
    }
    return japanese;
}

// True when every byte sequence is a CP932 character that ICU knows.
bool IsValidCp932(const QByteArray &bytes)
{
    const int n = bytes.size();
    for (int i = 0; i < n; ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80 || (b >= 0xA1 && b <= 0xDF))
            continue;
        if (!IsLeadByte(b) || i + 1 >= n || !IsTrailByte(static_cast<unsigned char>(bytes[i + 1])))
            return false;
        QStringDecoder dec(kCodec, QStringConverter::Flag::Stateless);
        const QString ch = dec.decode(bytes.mid(i, 2));
        if (dec.hasError() || ch.size() != 1 || ch[0] == QChar(0xFFFD) || ch[0] == QChar(0x1A))
            return false;
        ++i;
    }
    return true;
}
} // namespace

Encoded Encode(const QString &text)
{
    Encoded result;
    const QString mapped = MapLookAlikes(text);
    QByteArray bytes;
    bytes.reserve(mapped.size() * 2);
    const int n = mapped.size();
    int i = 0;
    // ASCII is written as it is; everything else one character at a time so
    // that the first one CP932 cannot hold can be named. A character that
    // ICU only maps by a best fit (¥ to the backslash, say) would read back
    // as another one, so it counts as one CP932 cannot hold.
    while (i < n) {
        const char16_t u = mapped[i].unicode();
        if (u < 0x80) {
            bytes.append(char(u));
            ++i;
            continue;
        }
        int len = 1;
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(mapped[i + 1].unicode()))
            len = 2;
        const QString ch = mapped.mid(i, len);
        QStringEncoder enc(kCodec, QStringConverter::Flag::Stateless);
        const QByteArray b = enc.encode(ch);
        const bool single = b.size() == 1 && static_cast<unsigned char>(b[0]) >= 0xA1
                            && static_cast<unsigned char>(b[0]) <= 0xDF;
        const bool pair = b.size() == 2 && IsLeadByte(static_cast<unsigned char>(b[0]));
        if (enc.hasError() || QChar::isSurrogate(u) || !(single || pair) || DecodeCp932(b) != ch) {
            result.ok = false;
            result.badChar = ch;
            result.badIndex = i;
            return result;
        }
        bytes.append(b);
        i += len;
    }
    result.bytes = bytes;
    return result;
}

QString DecodeCp932(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    const int n = bytes.size();
    QByteArray pairs;
    // One converter for the whole text: opening one costs more than decoding
    // a line of names.
    QStringDecoder dec(kCodec, QStringConverter::Flag::Stateless);
    auto flush = [&] {
        if (!pairs.isEmpty()) {
            out += DecodePairs(dec, pairs);
            pairs.resize(0); // keeps its room for the next run
        }
    };
    for (int i = 0; i < n; ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (IsLeadByte(b) && i + 1 < n && IsTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
            pairs.append(bytes.constData() + i, 2);
            ++i;
            continue;
        }
        flush();
        if (b < 0x80)
            out += QChar(b);
        else if (b >= 0xA1 && b <= 0xDF)
            out += QChar(0xFF61 + (b - 0xA1)); // half-width katakana
        else
            out += QChar(0xFFFD);
    }
    flush();
    return out;
}

QString Decode(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (IsValidUtf8WithMultibyte(bytes)) {
        const QString utf8 = QString::fromUtf8(bytes);
        // Bytes that are both valid UTF-8 and valid CP932 are read as UTF-8
        // only when that gives text a roster could hold.
        if (!IsValidCp932(bytes) || PlausibleUtf8Text(utf8))
            return utf8;
    }
    return DecodeCp932(bytes);
}

QByteArray WithoutEndOfFileMark(const QByteArray &bytes) { return bytes.endsWith('\x1A') ? bytes.chopped(1) : bytes; }

QString UnsupportedCharMessage(const QString &ch, const QString &where)
{
    QString code;
    for (const char32_t cp : ch.toUcs4())
        code += QStringLiteral("U+%1").arg(
            QString::number(quint32(cp), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    return QStringLiteral("%1 の「%2」（%3）は保存できない文字です。　別の文字に直して下さい。　")
        .arg(where, ch, code);
}

QString DecodeFileName(const QByteArray &native)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(native);
    if (!utf8.hasError())
        return text;
    return DecodeCp932(native);
}

} // namespace Cp932
