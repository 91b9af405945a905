#pragma once

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Text.h"
#include "Platform/Desktop/SceneOverlay.h"

namespace Platform::Desktop {

/// A modal message with one or two buttons. Only a button closes it.
class AlertDialog : public SceneOverlay {
public:
    struct Choice {
        std::string Text;
        bool Closes = false;
        std::function<void()> OnPressed;
    };

    static void Show(const std::string& title, const std::string& message, Choice positive,
                     std::optional<Choice> negative = std::nullopt);

private:
    void Bind(Engine::Fields& fields) override;
    void Offer(const Engine::Button& button, Choice choice);

    Engine::Text _title;
    Engine::Text _message;
    Engine::Button _positiveButton;
    Engine::Button _negativeButton;
};

} // namespace Platform::Desktop
