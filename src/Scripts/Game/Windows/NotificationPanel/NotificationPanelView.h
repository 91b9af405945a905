/*
 * Declares the toast's model and the view that shows it, fades it away and then asks to be closed.
 */
#pragma once

#include "Engine/Widgets/Text.h"
#include "Varnholt/MVC/ModuleView.h"

namespace Game::Windows::NotificationPanel {

struct NotificationPanelModel : Varnholt::MVC::Model {
    std::string NotificationText;
    Engine::Color TextColor;
};

class NotificationPanelView : public Varnholt::MVC::ModuleView<NotificationPanelModel> {
public:
    // Raised when the sequence completes; the controller answers by closing the panel.
    Engine::Event<> ON_CLOSE;

private:
    void Bind(Engine::Fields& fields) override;
    void SetModel() override;
    void OnDisable() override;

    Engine::Text _notificationText;
    Engine::Object _content;
    Engine::Object _fadeGroup;
};

} // namespace Game::Windows::NotificationPanel
