/*
 * Gives device tests a running engine and owns the desktop devices for the length of each run:
 * they are built before the first scene and destroyed after the last. The devices ask for the
 * network state through a callback and reach the outside world through a recorder, so a test
 * steers both by setting members.
 */
#pragma once

#include "Engine/Files.h"
#include "Engine/Texture.h"
#include "Platform/Desktop/DesktopDevices.h"
#include "Support/EngineTest.h"
#include "Support/RecordingOutside.h"

#include <gmock/gmock.h>

/// The desktop devices over an empty scene, so that nothing of the game uses them meanwhile.
class DevicesTest : public Support::EngineTest {
protected:
    void SetUp() override { Launch(); }
    void BeforeFirstScene() override {
        // The lambda reads the member at each call, so a test can switch the network in mid-run.
        _devices.emplace([this] { return IsNetworkUp; }, Outside);
    }
    void AfterLastScene() override { _devices.reset(); }

    std::string PathOf(const std::string& name) const { return Engine::Files::Combine(DataFolder(), name); }

    void ReloadScene() {
        Engine::Scenes::Load(0);
        Step(2);
    }

    static std::shared_ptr<Engine::Texture> SolidPicture(int width, int height, Engine::Color32 color = kRed) {
        return std::make_shared<Engine::Texture>(width, height, std::vector(std::size_t(width) * height, color));
    }

    static constexpr Engine::Color32 kRed{255, 0, 0, 255};

    // Outlives a Quit and a new Launch within one test, unlike the devices, so its records carry
    // over between runs.
    const std::shared_ptr<Support::RecordingOutside> Outside =
        std::make_shared<Support::RecordingOutside>(PathOf("Pictures"));
    bool IsNetworkUp = true;

private:
    std::optional<Platform::Desktop::DesktopDevices> _devices;
};
