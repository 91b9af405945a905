/*
 * Runs the store's review as a routine: it requests a flow and launches it with the ticket
 * received. Failures are only logged, so the caller of ShowReviewWindow learns nothing of them.
 */
#include "Scripts/Game/Components/AppReviewComponent.h"

#include "Engine/Log.h"
#include "Platform/StoreReview.h"

using namespace Engine;
using Platform::StoreReview;

namespace Game::Components {

static const bool kRegistered = RegisterComponent<AppReviewComponent>("AppReviewComponent");

namespace {

Task<> Review() {
    StoreReview& reviewManager = StoreReview::Current();
    StoreReview::Outcome outcome = co_await reviewManager.RequestReviewFlow();
    if (outcome.Error.empty()) {
        outcome = co_await reviewManager.LaunchReviewFlow(outcome.Ticket);
    }
    // Catches the error of either step, since a failed request skips the launch and leaves its own
    // outcome here.
    if (!outcome.Error.empty()) {
        Log::Error(outcome.Error);
    }
}

} // namespace

void AppReviewComponent::ShowReviewWindow() {
    StartRoutine(Review());
}

} // namespace Game::Components
