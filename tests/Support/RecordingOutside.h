#pragma once

#include "Engine/MainThread.h"
#include "Platform/Desktop/Outside.h"
#include "Support/RecordingSpeakers.h"

#include <map>

namespace Support {

/// Stands in for the desktop: it records what the game asks of it, and answers dialogs as the test has arranged.
class RecordingOutside : public Platform::Desktop::Outside {
public:
    explicit RecordingOutside(std::string picturesFolder) : _picturesFolder(std::move(picturesFolder)) {}

    /// What the player chooses in any file dialog. Empty cancels it.
    std::string ChosenFile;
    /// The title of every file dialog so far.
    std::vector<std::string> FileDialogs;
    /// The path that the last dialog for saving a file offered.
    std::string SuggestedFile;

    bool HasBrowser = true;
    std::vector<std::string> OpenedAddresses;

    /// The titles of the notifications on screen, by id.
    std::map<int, std::string> Notifications;

    RecordingSpeakers Speakers;

    void ChoosePictureToOpen(const std::string& title, FileChosen onChosen) override {
        FileDialogs.push_back(title);
        Engine::MainThread::Post([onChosen, path = ChosenFile] { onChosen(path); });
    }

    void ChooseFileToSave(const std::string& title, const std::string& suggested, FileChosen onChosen) override {
        SuggestedFile = suggested;
        ChoosePictureToOpen(title, std::move(onChosen));
    }

    bool OpenAddress(const std::string& address) override {
        OpenedAddresses.push_back(address);
        return HasBrowser;
    }

    void ShowNotification(int id, const std::string& title, const std::string&) override { Notifications[id] = title; }
    void CloseNotification(int id) override { Notifications.erase(id); }
    std::string PicturesFolder() const override { return _picturesFolder; }

private:
    std::string _picturesFolder;
};

} // namespace Support
