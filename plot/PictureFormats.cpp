/*
 * Keeps one ordered list of the picture formats a plot can be saved as (PNG, JPEG, PDF, then SVG
 * when the build can write it) and answers every question from it: which kind a file name asks
 * for, the file dialog's filter and the message refusing a name.
 */
#include "plot/PictureFormats.h"

#include <QFileInfo>

namespace gf {

PictureFormats::PictureFormats(bool svg) {
    m_formats.push_back({Kind::Png, QStringLiteral("png"), {QStringLiteral("png")}, tr("PNG picture")});
    m_formats.push_back(
        {Kind::Jpeg, QStringLiteral("jpg"), {QStringLiteral("jpg"), QStringLiteral("jpeg")}, tr("JPEG picture")});
    m_formats.push_back({Kind::Pdf, QStringLiteral("pdf"), {QStringLiteral("pdf")}, tr("PDF document")});
    if (svg)
        m_formats.push_back({Kind::Svg, QStringLiteral("svg"), {QStringLiteral("svg")}, tr("SVG drawing")});
}

std::optional<PictureFormats::Kind> PictureFormats::of(const QString& path) const {
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A name such as "plot", with no suffix, is written as PNG.
    if (suffix.isEmpty())
        return Kind::Png;
    for (const Format& f : m_formats) {
        if (f.suffixes.contains(suffix))
            return f.kind;
    }
    return std::nullopt;
}

QString PictureFormats::filter() const {
    QStringList parts;
    for (const Format& f : m_formats) {
        QStringList patterns;
        for (const QString& s : f.suffixes)
            patterns << QStringLiteral("*.") + s;
        // Each format adds two entries, its description and its patterns, so the joined string
        // alternates them: "PNG picture|*.png|JPEG picture|*.jpg *.jpeg|...".
        parts << f.description << patterns.join(QLatin1Char(' '));
    }
    return parts.join(QLatin1Char('|'));
}

QString PictureFormats::refusal(const QString& path) const {
    QStringList suffixes;
    for (const Format& f : m_formats)
        suffixes << QStringLiteral(".") + f.suffix;
    return tr("%1: this program cannot write .%2 pictures; choose a name ending in %3")
        .arg(path, QFileInfo(path).suffix(), suffixes.join(QStringLiteral(", ")));
}

} // namespace gf
