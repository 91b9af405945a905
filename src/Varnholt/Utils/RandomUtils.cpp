/*
 * Draws random indices, points and directions from the engine's generator.
 */
#include "Varnholt/Utils/RandomUtils.h"

#include <numbers>

using namespace Engine;

namespace Varnholt::Utils::RandomUtils {

static constexpr const char* kNothingToChoose = "There is nothing to choose from";

int GetRandomIndex(std::size_t count) {
    if (count == 0) {
        throw std::invalid_argument(kNothingToChoose);
    }
    // Between can return its upper end, as the toss between 0 and 1 in MultiplyRandomDir also
    // relies on, hence the minus one.
    return Random::Between(0, static_cast<int>(count) - 1);
}

int GetRandomIndexByWeights(const std::vector<float>& weights) {
    // Each entry takes over with the chance of its share of the weight so far.
    int chosen = -1;
    // With weights 1 and 3, index 0 is taken first, and index 1 replaces it when Value() * 4 is
    // below 3, which leaves index 0 a quarter.
    double total = 0;
    for (int index = 0; index < std::ssize(weights); ++index) {
        if (weights[index] > 0) {
            total += weights[index];
            chosen = Random::Value() * total < weights[index] ? index : chosen;
        }
    }
    // Still -1 when the list is empty or has no weight above zero.
    if (chosen < 0) {
        throw std::invalid_argument(kNothingToChoose);
    }
    return chosen;
}

Vector2 GetRandomPosOnRadius(Vector2 center, float radius) {
    const float angle = Random::Value() * 2 * std::numbers::pi_v<float>;
    return center + Vector2{std::cos(angle), std::sin(angle)} * radius;
}

Vector2 RandomReduceAccuracy(Vector2 point, float spread) {
    return point + Vector2{Lerp(-spread, spread, Random::Value()), Lerp(-spread, spread, Random::Value())};
}

Vector2 MultiplyRandomDir(Vector2 vector) {
    return vector * (Random::Between(0, 1) == 0 ? -1.f : 1.f);
}

} // namespace Varnholt::Utils::RandomUtils
