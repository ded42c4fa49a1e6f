#include "download/NativeName.h"

#include <QFile>

namespace gf {

namespace {

// Bytes a carried byte stands for: the lone low surrogates that no decoded text holds.
constexpr char16_t kCarriedFirst = 0xDC80;
constexpr char16_t kCarriedLast = 0xDCFF;

// The length of the valid UTF-8 sequence at `at`, or 0. (Windows names are no bytes to check.)
[[maybe_unused]] int validSequence(const QByteArray& bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    int length = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    char32_t code = lead & (0x3F >> (length - 1));
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and code points past Unicode are not text.
    if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

} // namespace

QString fromNativeName(const QByteArray& name) {
#ifdef Q_OS_WIN
    return QFile::decodeName(name);
#else
    QString text;
    qsizetype run = 0; // start of the valid bytes not yet decoded
    for (qsizetype at = 0; at < name.size();) {
        const int length = validSequence(name, at);
        if (length > 0) {
            at += length;
            continue;
        }
        text += QString::fromUtf8(name.constData() + run, at - run);
        text += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(name.at(at))));
        run = ++at;
    }
    return text + QString::fromUtf8(name.constData() + run, name.size() - run);
#endif
}

QByteArray nativeName(const QString& name) {
#ifdef Q_OS_WIN
    return QFile::encodeName(name);
#else
    QByteArray bytes;
    qsizetype run = 0;
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t unit = name.at(at).unicode();
        const bool afterHigh = at > 0 && name.at(at - 1).isHighSurrogate();
        if (unit < kCarriedFirst || unit > kCarriedLast || afterHigh)
            continue;
        bytes += QStringView(name).mid(run, at - run).toUtf8();
        bytes += static_cast<char>(unit - 0xDC00);
        run = at + 1;
    }
    return bytes + QStringView(name).mid(run).toUtf8();
#endif
}

} // namespace gf
