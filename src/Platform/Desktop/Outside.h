#pragma once

#include <functional>
#include <string>

namespace Platform::Desktop {

/// All that the desktop devices do beyond the game's window and data folder, and so all that tests replace.
/// An implementation also brings the Engine::Speakers with it.
class Outside {
public:
    /// Called once, in a later turn of the event loop. The path is empty when the player cancelled.
    using FileChosen = std::function<void(const std::string& path)>;

    virtual ~Outside() = default;

    virtual void ChoosePictureToOpen(const std::string& title, FileChosen onChosen) = 0;
    virtual void ChooseFileToSave(const std::string& title, const std::string& suggestedPath, FileChosen onChosen) = 0;

    /// False when the desktop has no handler for it.
    virtual bool OpenAddress(const std::string& address) = 0;

    virtual void ShowNotification(int id, const std::string& title, const std::string& text) = 0;
    virtual void CloseNotification(int id) = 0;

    /// It need not exist yet.
    virtual std::string PicturesFolder() const = 0;
};

} // namespace Platform::Desktop
