/*
 * Reads named palettes and measures how far apart two colours are. The words of a heading pair up
 * by position with the colours after each palette's name.
 */
#include "Content/Pictures/Palette.h"

#include "Content/Files.h"

#include <QColor>

#include <cmath>

namespace Content {

std::map<QString, Palette> ReadPalettes(const QString& path) {
    std::map<QString, Palette> palettes;
    for (const Row& row : ReadRows(path)) {
        const QStringList roles = row.Heading.simplified().split(' ');
        if (row.Words.size() != roles.size() + 1) {
            row.Fail("a palette needs a name and one colour for each role");
        }
        for (int i = 0; i < roles.size(); ++i) {
            const QColor colour('#' + row.Words[i + 1]);
            if (!colour.isValid()) {
                row.Fail("'" + row.Words[i + 1] + "' is not a colour");
            }
            // A name that recurs under another heading gains those roles as well; a repeated role
            // takes the later colour.
            palettes[row.Words[0]][roles[i]] = colour.rgb();
        }
    }
    return palettes;
}

double Distance(QRgb a, QRgb b) {
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    // Green weighs most and blue least: a difference of 30 counts as 34.6 in green, 30 in red and
    // 24.5 in blue. Alpha is ignored.
    return std::sqrt((3 * red * red + 4 * green * green + 2 * blue * blue) / 3.0);
}

} // namespace Content
