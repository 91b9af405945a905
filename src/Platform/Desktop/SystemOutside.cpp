/*
 * Carries out the requests of Outside on the real desktop, with FileChooser for files, Qt for
 * addresses and folders, and the session bus for notifications. Calls to the notification service
 * do not wait. Its answer to ShowNotification brings a number of its own, kept in _serviceIds
 * under the game's id, and CloseNotification needs that number to name the notification to the
 * service.
 */
#include "Platform/Desktop/SystemOutside.h"

#include "Engine/Application.h"
#include "Engine/Log.h"
#include "Platform/Desktop/FileChooser.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

using namespace Engine;

namespace Platform::Desktop {

namespace {

QDBusPendingCall CallNotificationService(const QString& method, const QVariantList& arguments) {
    const QString service = "org.freedesktop.Notifications";
    // The service's name is also that of its interface, so it is passed twice.
    QDBusMessage call = QDBusMessage::createMethodCall(service, "/org/freedesktop/Notifications", service, method);
    call.setArguments(arguments);
    // Returns before the service has answered; errors reach only a caller that watches the call.
    return QDBusConnection::sessionBus().asyncCall(call);
}

} // namespace

void SystemOutside::ChoosePictureToOpen(const std::string& title, FileChosen onChosen) {
    // The empty file name makes the chooser ask for a file to open.
    FileChooser::Show(title, PicturesFolder(), {}, std::move(onChosen));
}

void SystemOutside::ChooseFileToSave(const std::string& title, const std::string& suggestedPath, FileChosen onChosen) {
    // "Pictures/cat.png" is split into the folder "Pictures" and the name "cat.png".
    const std::filesystem::path path = suggestedPath;
    FileChooser::Show(title, path.parent_path(), path.filename(), std::move(onChosen));
}

bool SystemOutside::OpenAddress(const std::string& address) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void SystemOutside::ShowNotification(int id, const std::string& title, const std::string& text) {
    constexpr uint kReplacesNone = 0;
    constexpr int kDefaultTimeout = -1;
    const QDBusPendingCall call =
        CallNotificationService("Notify", {QString::fromStdString(Application::ProductName()), kReplacesNone, QString(),
                                           QString::fromStdString(title), QString::fromStdString(text), QStringList(),
                                           QVariantMap(), kDefaultTimeout});
    // _calls is both parent and context. It is declared after _serviceIds and so destroyed before
    // it, which drops the waiting calls before the handler could reach a map that is gone.
    QObject::connect(new QDBusPendingCallWatcher(call, &_calls), &QDBusPendingCallWatcher::finished, &_calls,
                     [this, id](QDBusPendingCallWatcher* watcher) {
                         // The watcher is still sending its signal here, so it may not be deleted
                         // on the spot.
                         watcher->deleteLater();
                         if (const QDBusPendingReply<uint> reply = *watcher; reply.isValid()) {
                             _serviceIds[id] = reply.value();
                         } else {
                             Log::Warning("Cannot show a notification: " + reply.error().message().toStdString());
                         }
                     });
}

void SystemOutside::CloseNotification(int id) {
    // Taking the entry out makes a second close of the same id do nothing, as does an id without
    // an entry. The number stays a uint, the type that the service expects.
    if (const auto shown = _serviceIds.extract(id)) {
        CallNotificationService("CloseNotification", {shown.mapped()});
    }
}

std::string SystemOutside::PicturesFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString();
}

} // namespace Platform::Desktop
