/*
 * An abstract vibration device whose initialization and pulse are both supplied by a subclass.
 */
#pragma once

#include "Engine/Device.h"

namespace Platform {

class Vibrator : public Engine::Device<Vibrator> {
public:
    Vibrator() = default;

    virtual void Initialize() = 0;
    virtual void Pulse() = 0;
};

} // namespace Platform
