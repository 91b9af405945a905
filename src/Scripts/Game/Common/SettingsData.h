/*
 * Holds three switches for music, sounds and vibration, off by default.
 */
#pragma once

namespace Common {

struct SettingsData {
    bool MusicOn = false;
    bool SoundsOn = false;
    bool VibrationOn = false;
};

} // namespace Common
