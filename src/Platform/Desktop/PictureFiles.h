#pragma once

#include <string>
#include <string_view>

namespace Platform::Desktop {

/// Writes an encoded picture and gives the path that it got: the wanted one, with the format's extension if it lacked
/// it, and with " (2)", " (3)", ... if it was taken. Throws when the bytes are no picture or cannot be written.
std::string WriteNewPicture(const std::string& wantedPath, std::string_view bytes);

/// Makes a text fit to be one name in a path, also on the file systems of memory cards and other computers.
std::string ToFileName(std::string text);

} // namespace Platform::Desktop
