#include "Engine/Component.h"
#include "Engine/Format.h"
#include "Engine/Time.h"
#include "Engine/Widgets/Text.h"
#include "Platform/MemoryInfo.h"

using namespace Engine;

namespace Varnholt::DevConsole {

/// Writes a reading into its field "text" twice a second of real time.
class PeriodicCounter : public Component {
    static constexpr double kPeriod = 0.5;

    virtual std::string Reading(int frames, double seconds) const = 0;

    void Bind(Fields& fields) override { fields.Get("text", _text); }
    void OnEnable() override { BeginPeriod(); }

    void Update() override {
        ++_frames;
        if (const double elapsed = Time::RealTime() - _periodStart; elapsed >= kPeriod) {
            _text.SetText(Reading(_frames, elapsed));
            BeginPeriod();
        }
    }

    void BeginPeriod() {
        _frames = 0;
        _periodStart = Time::RealTime();
    }

    Text _text;
    int _frames = 0;
    double _periodStart = 0;
};

class FPSCounter : public PeriodicCounter {
    std::string Reading(int frames, double seconds) const override {
        return Format("{0} FPS", static_cast<int>(frames / seconds));
    }
};

class MemoryCounter : public PeriodicCounter {
    static constexpr std::int64_t kMebibyte = 1 << 20;

    std::string Reading(int, double) const override {
        return Format("Memory {0}/{1}", Platform::MemoryInfo::ProcessBytes() / kMebibyte,
                      Platform::MemoryInfo::GraphicsBytes() / kMebibyte);
    }
};

static const bool kRegistered =
    RegisterComponent<FPSCounter>("FPSCounter") && RegisterComponent<MemoryCounter>("MemoryCounter");

} // namespace Varnholt::DevConsole
