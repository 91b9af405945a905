#pragma once

#include "Engine/Component.h"

namespace Varnholt::UIExtensions {

/// A row of pips over a row of their empty places.
class LevelComponent : public Engine::Component {
public:
    void SetLevel(int level);
    /// Shows that level's pip alone.
    void SetToggle(int level);
    void SetMaxLevel(int level);
    void SetActive(bool active) { GetObject().SetActive(active); }

private:
    void Bind(Engine::Fields& fields) override;

    std::vector<Engine::Object> _levelImages;
    std::vector<Engine::Object> _backImages;
};

} // namespace Varnholt::UIExtensions
