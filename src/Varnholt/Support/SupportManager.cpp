/*
 * Builds a mailto link whose body carries the product, device, system, game version and user id,
 * and hands it to the platform's browser.
 */
#include "Varnholt/Support/SupportManager.h"

#include "Engine/Application.h"
#include "Engine/Format.h"
#include "Platform/AppSettings.h"
#include "Platform/Browser.h"
#include "Platform/DeviceInfo.h"
#include "Platform/Url.h"

using namespace Engine;
using namespace Platform;

namespace Varnholt::Support {

void SupportManager::SendMessageToSupport(const std::string& userId) const {
    const std::string body = Format(
        "\n\n{0}\nDevice model: {1}\nOperating system: {2}\nGame version: {3}\n UserId: {4}\n",
        Application::ProductName(), DeviceInfo::Model(), DeviceInfo::OperatingSystem(), Application::Version(), userId);
    // Each part is escaped on its own, and the body only once it is complete, so that an "&" or a
    // line break inside it cannot end the field early.
    Browser::Current().OpenUrl(Format("mailto:{0}?subject={1}&body={2}",
                                      MyEscapeURL(AppSettings::Current().SupportMail), MyEscapeURL("Support"),
                                      MyEscapeURL(body)));
}

std::string SupportManager::MyEscapeURL(const std::string& text) {
    return Url::Escape(text);
}

} // namespace Varnholt::Support
