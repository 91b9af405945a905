/*
 * Sets which pips and which empty places are visible, each row on its own, so the level and its
 * maximum can be set in either order.
 */
#include "Varnholt/UIExtensions/LevelComponent.h"

#include "Varnholt/UIExtensions/ShowFirst.h"

using namespace Engine;

namespace Varnholt::UIExtensions {

static const bool kRegistered = RegisterComponent<LevelComponent>("LevelComponent");

void LevelComponent::Bind(Fields& fields) {
    fields.Get("levelImages", _levelImages);
    fields.Get("backImages", _backImages);
}

void LevelComponent::SetLevel(int level) {
    ShowFirst(_levelImages, level);
}

void LevelComponent::SetToggle(int level) {
    for (int index = 0; index < std::ssize(_levelImages); ++index) {
        // Levels count from 1: level 3 shows index 2, and level 0 hides them all.
        _levelImages[index].SetActive(index == level - 1);
    }
}

void LevelComponent::SetMaxLevel(int level) {
    ShowFirst(_backImages, level);
}

} // namespace Varnholt::UIExtensions
