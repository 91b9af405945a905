#pragma once

#include "Engine/Geometry.h"
#include "Engine/Random.h"

#include <stdexcept>
#include <utility>
#include <vector>

/// The choices throw std::invalid_argument when there is nothing to choose from.
namespace Varnholt::Utils::RandomUtils {

int GetRandomIndex(std::size_t count);
/// Each index is as likely as its share of the weights. A weight of zero or less is never chosen.
int GetRandomIndexByWeights(const std::vector<float>& weights);

template <class T>
T GetRandom(const std::vector<T>& list) {
    return list[GetRandomIndex(list.size())];
}

template <class T>
T GetRandomExcept(std::vector<T> list, const T& except) {
    std::erase(list, except);
    return GetRandom(list);
}

template <class T>
T GetRandomByWeights(const std::vector<T>& list, const std::vector<float>& weights) {
    if (list.size() != weights.size()) {
        throw std::invalid_argument("Every entry needs one weight");
    }
    return list[GetRandomIndexByWeights(weights)];
}

template <class T>
void Swap(std::vector<T>& list, std::size_t first, std::size_t second) {
    std::swap(list.at(first), list.at(second));
}

template <class T>
void RandomMix(std::vector<T>& list) {
    for (std::size_t left = list.size(); left > 1; --left) {
        Swap(list, left - 1, GetRandomIndex(left));
    }
}

/// A point on the circle around the centre.
Engine::Vector2 GetRandomPosOnRadius(Engine::Vector2 center, float radius);

/// Moves the point by up to the spread along each axis.
Engine::Vector2 RandomReduceAccuracy(Engine::Vector2 point, float spread);

/// The vector or its opposite.
Engine::Vector2 MultiplyRandomDir(Engine::Vector2 vector);

} // namespace Varnholt::Utils::RandomUtils
