#pragma once

#include "Support/GameTest.h"

/// The game played by touches at each device shape and in each language, leaving a picture of every stop in
/// build/tour/<shape>-<language>/. One setting alone: TourTests --gtest_filter='*/standard_en'.
class Tour : public Support::GameTest, public testing::WithParamInterface<std::tuple<std::string, std::string>> {
protected:
    /// The window size and language of this round.
    static Support::LaunchOptions Setting();

    /// Lets what is easing in come to rest, then saves <name>.png.
    void Snap(const std::string& name, double settleSeconds = 0.5);
};
