/*
 * Prepares the return of the player and starts the guest sign-in. Entering does the work;
 * UpdateState then hands over to LoadingState. Without a connection neither the reminders nor the
 * sign-in are attempted.
 */
#include "Scripts/Game/States/AuthState.h"

#include "Engine/Log.h"
#include "Platform/Reachability.h"
#include "Scripts/Game/Common/ContentRoot.h"
#include "Scripts/Localization/ScriptLocalization.h"
#include "Varnholt/Authentication/AuthenticationManager.h"
#include "Varnholt/Notification/NotificationsManager.h"

using namespace Engine;
using Varnholt::DIContainer::Service;
using Varnholt::Notification::NotificationsManager;

namespace Game::States {

namespace {

void ScheduleReminder(std::string title, std::string body, std::chrono::days wait) {
    auto& notifications = Service<NotificationsManager>();
    const auto reminder = notifications.CreateNotification();
    reminder->SetTitle(std::move(title));
    reminder->SetBody(std::move(body));
    // The time is local and counted from this start: five days from 18:30 on the 1st is 18:30 on
    // the 6th.
    reminder->SetDeliveryTime(Clock::ToLocal(Clock::Now()) + wait);
    notifications.ScheduleNotification(reminder);
}

void SetUpReminders() {
    using namespace ScriptLocalization;
    // The notification service is initialized before the first reminder is created.
    Service<NotificationsManager>().Init(Service<Common::ContentRoot>().EventOnApplicationFocus);
    ScheduleReminder(notification_day_2_title(), notification_day_2_description(), std::chrono::days(3));
    ScheduleReminder(notification_day_5_title(), notification_day_5_description(), std::chrono::days(5));
}

} // namespace

void AuthState::EnterState(StateMachineManager&) {
    Log::Info("Enter AuthState");
    if (!Platform::Reachability::Current().IsReachable()) {
        // The connectivity watch offers the restart.
        Log::Warning("No Internet connection");
        return;
    }
    // Reminders are an extra, so a failure in setting them up must not keep the player from
    // signing in.
    Log::Catching(SetUpReminders);
    Service<Varnholt::Authentication::AuthenticationManager>().GuestAuthenticate();
}

// Moves on at each call without looking at the sign-in, so the caller decides when that is done.
void AuthState::UpdateState(StateMachineManager& owner) {
    owner.ChangeState(StateType::LoadingState);
}

} // namespace Game::States
