#pragma once

#include "Engine/Fields.h"
#include "Engine/Widgets/Image.h"

namespace PixelArtCore::Controllers {

enum class BoosterType { None = 0, Bombs = 2, Cheat = 3, FinishColor = 4 };

/// Which booster is armed, one at most, and the icons that show it.
class BoosterSwitch {
public:
    /// The events are raised with true when their booster is armed, and with false when it is spent or disarmed.
    BoosterSwitch(Engine::Event<bool>& onBomb, Engine::Event<bool>& onFinishColor)
        : _onBomb(onBomb), _onFinishColor(onFinishColor) {}

    void Bind(Engine::Fields& fields);

    BoosterType Armed() const { return _boosterType; }
    /// Disarms the booster that was armed before.
    void Arm(BoosterType type);
    /// Reports both boosters as idle, whichever was armed.
    void DisarmAll();

private:
    void Report(BoosterType type, bool armed) const;

    Engine::Event<bool>& _onBomb;
    Engine::Event<bool>& _onFinishColor;
    Engine::Image _bombImage;
    Engine::Image _finishColorImage;
    Engine::Color _selectedColor;
    Engine::Color _defaultColor;
    BoosterType _boosterType = BoosterType::None;
};

} // namespace PixelArtCore::Controllers
