/*
 * Supplies what all tours share: the window for the current parameters, the saving of pictures and
 * the list of settings. Each tour runs six times, for three shapes in two languages, and both
 * parameters also name the picture folder.
 */
#include "Tour/Tour.h"

#include "Engine/Application.h"
#include "Engine/Files.h"
#include "Engine/Format.h"

#include <map>

using namespace Engine;

Support::LaunchOptions Tour::Setting() {
    static const std::map<std::string, Vector2Int> kWindowSizes{
        {"standard", {540, 960}}, {"long", {432, 936}}, {"tablet", {720, 960}}};
    const auto& [shape, language] = GetParam();
    return {.WindowSize = kWindowSizes.at(shape), .Language = language};
}

void Tour::Snap(const std::string& name, double settleSeconds) {
    // Drawing every frame is switched on just for these four steps, and the earlier interval is
    // put back afterwards.
    Wait(settleSeconds);
    // A Canvas shows only after it has been through a few drawn frames.
    const int interval = std::exchange(DrawInterval, 1);
    Step(4);
    DrawInterval = interval;

    const auto& [shape, language] = GetParam();
    const std::string folder = Application::SharedDataPath(Format("../../../tour/{0}-{1}", shape, language));
    Files::CreateDirectory(folder);
    SaveScreenshot(Files::Combine(folder, name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(, Tour,
                         testing::Combine(testing::Values("standard", "long", "tablet"), testing::Values("en", "ru")),
                         [](const auto& info) { return std::get<0>(info.param) + "_" + std::get<1>(info.param); });
