#pragma once

#include <string>

namespace PixelArtCore::Common {

enum class ImageTypes { jpg, png };

/// Where a pattern keeps its files. Every path is absolute.
namespace PatternFolder {

// The names of the records, as FileUtil takes them.
inline constexpr const char* kMeta = "Meta";
inline constexpr const char* kData = "Data";
inline constexpr const char* kProgress = "Progress";

/// The folder that holds one folder for each pattern, named by its id.
std::string Root();
std::string Of(int patternId);

bool IsImported(int patternId);
/// Whether its progress record exists.
bool IsStarted(int patternId);

/// png for an imported photo and jpg for a download, whatever its bytes are.
ImageTypes PictureType(int patternId);
std::string PicturePath(int patternId, ImageTypes type);
std::string PicturePath(int patternId);

} // namespace PatternFolder

} // namespace PixelArtCore::Common
