/*
 * Opens web, mail, page and store addresses through the outside world. OpenUrl filters by scheme,
 * while OpenPage and OpenStorePage take their address from the settings and go straight to
 * HandOver. When nothing opens the address, HandOver logs it and shows it in a dialog.
 */
#include "Platform/Desktop/DesktopBrowser.h"

#include "Engine/Format.h"
#include "Engine/Localization.h"
#include "Engine/Log.h"
#include "Platform/AppSettings.h"
#include "Platform/Desktop/AlertDialog.h"

#include <QUrl>

using namespace Engine;

namespace Platform::Desktop {

void DesktopBrowser::OpenUrl(const std::string& address) {
    const QUrl url(QString::fromStdString(address));
    // QUrl gives the scheme in lower case, so "HTTPS" passes too. A file address is refused here,
    // which is why OpenPage, whose page may be a local file, does not come this way.
    if (url.isValid() && QStringList{"http", "https", "mailto"}.contains(url.scheme())) {
        HandOver(address);
    } else {
        Log::Warning("Refused to open the address " + address);
    }
}

void DesktopBrowser::OpenPage(const std::string& path) {
    HandOver(AppSettings::Current().PageAddress(path));
}

void DesktopBrowser::OpenStorePage() {
    HandOver(AppSettings::Current().StoreAddress);
}

void DesktopBrowser::HandOver(const std::string& address) {
    if (_outside.OpenAddress(address)) {
        return;
    }
    // Otherwise the button would seem dead. With the address in sight the player can still get there.
    Log::Warning("No program opens the address " + address);
    // The query is left out: a mail address with a prepared subject shows as the bare address.
    const QString shown = QUrl(QString::fromStdString(address)).toDisplayString(QUrl::RemoveQuery);
    // The dialog calls OnPressed without testing it, so even a button that only closes needs an
    // empty function.
    AlertDialog::Show(Localization::Translate("browser_missing_title"),
                      Format(Localization::Translate("browser_missing_description"), shown.toStdString()),
                      {.Text = Localization::Translate("browser_missing_button"), .Closes = true, .OnPressed = [] {}});
}

} // namespace Platform::Desktop
