#pragma once

#include "Engine/Qt/SystemSpeakers.h"
#include "Platform/Desktop/Outside.h"

#include <QObject>

#include <map>

namespace Platform::Desktop {

/// The real desktop. Nothing here is reached before it is first needed.
class SystemOutside : public Outside {
public:
    void ChoosePictureToOpen(const std::string& title, FileChosen onChosen) override;
    void ChooseFileToSave(const std::string& title, const std::string& suggestedPath, FileChosen onChosen) override;
    bool OpenAddress(const std::string& address) override;
    void ShowNotification(int id, const std::string& title, const std::string& text) override;
    void CloseNotification(int id) override;
    std::string PicturesFolder() const override;

private:
    Engine::SystemSpeakers _speakers;
    /// The numbers that the desktop's notification service gave to ours.
    std::map<int, uint> _serviceIds;
    /// The parent of the calls that wait for the service's answer.
    QObject _calls;
};

} // namespace Platform::Desktop
