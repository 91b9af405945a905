#pragma once

#include "PixelArtCore/Scripts/Data/PatternData.h"
#include "PixelArtCore/Scripts/Data/PatternMeta.h"
#include "PixelArtCore/Scripts/Data/ProgressData.h"

#include <string>
#include <string_view>

/// The text of the record files. Any thread may call these.
namespace PixelArtCore::Data::RecordJson {

std::string Write(const PatternMeta& meta);
std::string Write(const PatternData& pattern);
std::string Write(const ProgressData& progress);

/// Throws when the text is malformed or the record contradicts itself. Unknown keys are ignored; a progress record
/// needs only its size and cells.
template <class Record>
Record Parse(std::string_view text);

template <>
PatternMeta Parse(std::string_view text);
template <>
PatternData Parse(std::string_view text);
template <>
ProgressData Parse(std::string_view text);

/// Throws unless the three parsed records describe one pattern.
void RequireMatching(const PatternMeta& meta, const PatternData& pattern, const ProgressData& progress);

} // namespace PixelArtCore::Data::RecordJson
