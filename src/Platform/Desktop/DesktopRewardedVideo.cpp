/*
 * Stands in for an advertisement with a countdown that a template draws. Present opens a screen,
 * whose Update adds up the time and feeds the template until Finish closes it, either through the
 * close button or by itself once countdown and applause are over. EventClosed then says whether
 * the countdown had run out, and Present passes that on as EventRewarded or
 * EventClosedWithoutReward.
 */
#include "Platform/Desktop/DesktopRewardedVideo.h"

#include "Engine/Time.h"
#include "Engine/Widgets/Button.h"
#include "Platform/Desktop/SceneOverlay.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace Platform::Desktop {

/// Drives the template's "progress" and "secondsLeft"; its "showing" picks the motif.
class RewardedVideoScreen : public SceneOverlay {
public:
    /// With true when the countdown had run out.
    Event<bool> EventClosed;

private:
    static constexpr float kCountdownSeconds = 5;
    /// The finished picture stays a moment before the screen closes by itself.
    static constexpr float kApplauseSeconds = 1;

    void Bind(Fields& fields) override {
        Button closeButton;
        fields.Get("closeButton", closeButton);
        closeButton.OnClick().Add(this, &RewardedVideoScreen::Finish);
    }

    void OnEnable() override { ShowProgress(); }

    void Update() override {
        _elapsed += Time::DeltaTime();
        ShowProgress();
        if (_elapsed >= kCountdownSeconds + kApplauseSeconds) {
            Finish();
        }
    }

    void ShowProgress() const {
        // The applause is cut off here: after 5.5 seconds watched stays 5, so progress is 1 and
        // secondsLeft 0. After 1.2 seconds they are 0.24 and 4, the 3.8 being rounded up.
        const float watched = std::min(_elapsed, kCountdownSeconds);
        GetObject().Set("progress", watched / kCountdownSeconds);
        GetObject().Set("secondsLeft", std::ceil(kCountdownSeconds - watched));
    }

    void Finish() {
        // The button and Update can both get here, but only the first finds the screen open, so
        // the event comes once.
        if (IsOpen()) {
            Close();
            EventClosed(_elapsed >= kCountdownSeconds);
        }
    }

    float _elapsed = 0;
};

static const bool kRegistered = RegisterComponent<RewardedVideoScreen>("RewardedVideoScreen");

void DesktopRewardedVideo::Present() {
    if (_screen && _screen->IsOpen()) {
        return;
    }
    _screen = SceneOverlay::Open<RewardedVideoScreen>("RewardedVideo");
    _screen->GetObject().Set("showing", _showings++);
    _screen->EventClosed.Add(this, [this](bool earned) { (earned ? EventRewarded : EventClosedWithoutReward)(); });
}

} // namespace Platform::Desktop
