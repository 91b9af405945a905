/*
 * Draws all numbers from one generator, which seeds itself from the system at first use.
 */
#include "Engine/Random.h"

#include <random>

namespace Engine::Random {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

} // namespace

// The distribution requires that first is not greater than last.
int Between(int first, int last) {
    return std::uniform_int_distribution(first, last)(Generator());
}

float Value() {
    return std::uniform_real_distribution<float>()(Generator());
}

void Seed(unsigned seed) {
    Generator().seed(seed);
}

} // namespace Engine::Random
