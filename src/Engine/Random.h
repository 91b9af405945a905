#pragma once

/// Main thread only. Not for secrets.
namespace Engine::Random {

/// From first to last, both included.
int Between(int first, int last);

/// From 0 up to, but not including, 1.
float Value();

void Seed(unsigned seed);

} // namespace Engine::Random
