#pragma once

#include "Content/Sounds/Score.h"

#include <QByteArray>

namespace Content {

// Plays a score into a WAV file: one channel of 16 bits at 44.1 kHz.
QByteArray Synthesise(const Score& score);

} // namespace Content
