/*
 * Gives a file name's extension in lower case, so that callers can compare extensions regardless
 * of case.
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace Game::ContentTools {

/// With its dot: ".jpg" for "Cat.JPG".
inline std::string LowerCaseExtension(const std::string& fileName) {
    std::string extension = std::filesystem::path(fileName).extension();
    // A plain char may be negative, which std::tolower does not accept; hence the unsigned
    // parameter.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension;
}

} // namespace Game::ContentTools
