#pragma once

#include "Varnholt/UIExtensions/FanComponents/FanCustomLayoutGroup.h"

namespace Varnholt::UIExtensions {

/// The cards behind the top one of a pile, fanned out the wider the more there are.
class FanComponent : public Engine::Component {
public:
    void UpdateFanLayout(int count);

private:
    void Bind(Engine::Fields& fields) override;

    float _offsetX = 0;
    float _offsetY = 0;
    std::vector<Engine::Object> _fanObjects;
    Engine::Ref<FanCustomLayoutGroup> _fanCustomLayoutGroup;
};

} // namespace Varnholt::UIExtensions
