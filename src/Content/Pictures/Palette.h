#pragma once

#include <QRgb>
#include <QString>

#include <map>

namespace Content {

// The colours of a backdrop by their role, such as "sky" or "wood".
using Palette = std::map<QString, QRgb>;

// Each heading of the file names the roles of the palettes below it.
std::map<QString, Palette> ReadPalettes(const QString& path);

// How different two colours look, roughly in steps of one channel.
double Distance(QRgb a, QRgb b);

} // namespace Content
