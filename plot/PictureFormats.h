#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

namespace gf {

// The kinds of picture a plot is saved as, one list for the window's dialog and the command line's --png.
class PictureFormats {
    Q_DECLARE_TR_FUNCTIONS(gf::PictureFormats)
public:
    enum class Kind { Png, Jpeg, Pdf, Svg };
    struct Format {
        Kind kind;
        QString suffix; // the first is the one proposed
        QStringList suffixes;
        QString description;
    };

    // `svg`: whether this build can write SVG drawings (Qt's SVG module was there to build with).
    explicit PictureFormats(bool svg);

    const std::vector<Format>& all() const { return m_formats; }
    // By the name's suffix, whatever its case; a name without one is a PNG picture. nullopt for a suffix
    // that names none of them.
    std::optional<Kind> of(const QString& path) const;
    // "PNG picture|*.png|..." for a file dialog.
    QString filter() const;
    // Why `path` cannot be written, naming the suffixes that can.
    QString refusal(const QString& path) const;

private:
    std::vector<Format> m_formats;
};

} // namespace gf
