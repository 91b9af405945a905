#pragma once

/// The most that a book's pattern holds. A book's picture is played as it is, so one beyond these bounds is refused:
/// the server does not serve it and the game does not start it. The quantizer makes every other picture into at most
/// this many colours, this many cells wide.
namespace Game::Constants::PatternBounds {

inline constexpr int kMaxColors = 32;
/// Cells on either side.
inline constexpr int kMaxSide = 140;

} // namespace Game::Constants::PatternBounds
