/*
 * Opens a modal dialog and fills it with a title, a message and one or two choices. Show passes
 * each choice to Offer, which labels and activates a button and ties the action to it, so the
 * second button is activated only when a second choice is given.
 */
#include "Platform/Desktop/AlertDialog.h"

using namespace Engine;

namespace Platform::Desktop {

static const bool kRegistered = RegisterComponent<AlertDialog>("AlertDialog");

void AlertDialog::Show(const std::string& title, const std::string& message, Choice positive,
                       std::optional<Choice> negative) {
    AlertDialog& dialog = *Open<AlertDialog>("AlertDialog");
    dialog._title.SetText(title);
    dialog._message.SetText(message);
    dialog.Offer(dialog._positiveButton, std::move(positive));
    if (negative) {
        dialog.Offer(dialog._negativeButton, std::move(*negative));
    }
}

void AlertDialog::Bind(Fields& fields) {
    fields.Get("title", _title);
    fields.Get("message", _message);
    fields.Get("positiveButton", _positiveButton);
    fields.Get("negativeButton", _negativeButton);
}

void AlertDialog::Offer(const Button& button, Choice choice) {
    // The text must be read before the handler below takes the choice by move.
    button.Set("text", choice.Text);
    button.SetActive(true);
    button.OnClick().Add(this, [this, choice = std::move(choice)] {
        // A press that arrives after the dialog has closed is ignored, so its action does not run.
        if (!IsOpen()) {
            return;
        }
        if (choice.Closes) {
            Close();
        }
        choice.OnPressed();
    });
}

} // namespace Platform::Desktop
