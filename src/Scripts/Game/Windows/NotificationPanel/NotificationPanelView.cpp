#include "Scripts/Game/Windows/NotificationPanel/NotificationPanelView.h"

#include "Engine/Tween.h"

using namespace Engine;

namespace Game::Windows::NotificationPanel {

static const bool kRegistered = RegisterComponent<NotificationPanelView>("NotificationPanelView");

void NotificationPanelView::Bind(Fields& fields) {
    fields.Get("notificationText", _notificationText);
    fields.Get("content", _content);
    fields.Get("fadeGroup", _fadeGroup);
}

void NotificationPanelView::SetModel() {
    _notificationText.SetText(_model->NotificationText);
    _notificationText.SetColor(_model->TextColor);

    Tween::Sequence(GetObject())
        .Append(Tween::Fade(_fadeGroup, 1, 0.2f))
        .AppendInterval(2)
        .Append(Tween::Move(_content, {0, 350}, 0.6f))
        .Join(Tween::Fade(_fadeGroup, 0, 0.6f))
        .OnComplete([this] { ON_CLOSE(); });
}

void NotificationPanelView::OnDisable() {
    // Every tween of the game stops here, not only the toast's, so one whose end something depends on is spared.
    Tween::KillAll();
}

} // namespace Game::Windows::NotificationPanel
