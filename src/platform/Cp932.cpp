#include "platform/Cp932.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QList>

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

Encoded Encode(const QString &text)
{
    Encoded result;
    const QString mapped = MapLookAlikes(text);
    QByteArray bytes;
    bytes.reserve(mapped.size() * 2);
    const int n = mapped.size();
    int i = 0;
    // Plain ASCII needs no converter; everything else goes one character at a
    // time so that the first one CP932 cannot hold can be named.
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
        if (enc.hasError() || b.isEmpty() || QChar::isSurrogate(u)) {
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
    QStringDecoder dec(kCodec, QStringConverter::Flag::Stateless);
    return dec.decode(bytes);
}

QString Decode(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (IsValidUtf8WithMultibyte(bytes))
        return QString::fromUtf8(bytes);
    return DecodeCp932(bytes);
}

QString UnsupportedCharMessage(const QString &ch, const QString &where)
{
    QString code;
    for (const char32_t cp : ch.toUcs4())
        code += QStringLiteral("U+%1").arg(QString::number(quint32(cp), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    return QStringLiteral("%1 の「%2」（%3）は保存できない文字です。　別の文字に直して下さい。　")
        .arg(where, ch, code);
}

} // namespace Cp932
