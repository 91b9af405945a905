#pragma once

#include "PixelArtCore/ImageQuantization/Scripts/Common/QuantizeHelper.h"
#include "Scripts/Game/Constants/PatternBounds.h"

/// Turns a picture into one whose pixels are the cells of a pattern. The memory used is bounded whatever its shape.
namespace ImageQuantization::Common::PatternPicture {

inline constexpr int kWidth = Game::Constants::PatternBounds::kMaxSide;

/// 32 colours with a little more contrast, in the picture's proportions. Of a picture too tall for one texture, the
/// middle is kept.
std::shared_ptr<Engine::Texture> FromCatalogue(QuantizeHelper& helper, const Engine::Texture& picture);

/// 32 colours, stretched to a square.
std::shared_ptr<Engine::Texture> FromMystery(QuantizeHelper& helper, const Engine::Texture& picture);

/// 30 colours with a little more contrast, from the photo's centred square.
std::shared_ptr<Engine::Texture> FromPhoto(QuantizeHelper& helper, const Engine::Texture& photo);

/// A book's picture as it is. Throws std::runtime_error, naming the pattern, when it holds more colours or more cells
/// on a side than a book's pattern may.
std::shared_ptr<Engine::Texture> FromBook(int patternId, std::shared_ptr<Engine::Texture> picture);

/// The height that keeps the picture's proportions at that width; at least 1.
int GetHeight(const Engine::Texture& picture, int width);

/// The largest centred square.
std::shared_ptr<Engine::Texture> TrimToSquare(const Engine::Texture& picture);

/// The helper's result with other brightness and contrast, as a new picture.
std::shared_ptr<Engine::Texture> ApplyFilter(const QuantizeHelper& helper, float brightness, float contrast);

/// Scales to that width in proportion, and keeps at most maxHeight rows from the middle.
std::shared_ptr<Engine::Texture> ScaleToWidth(const Engine::Texture& picture, int width,
                                              int maxHeight = Engine::Texture::kMaxDecodedSide);

} // namespace ImageQuantization::Common::PatternPicture
