/*
 * Builds two common look-ups on the bridge's virtual calls. ReadDeviceId takes the content
 * resolver from CurrentActivity and hands it to a static method of the settings class.
 */
#include "Platform/JavaBridge.h"

namespace Platform {

JavaRef JavaBridge::CurrentActivity() {
    return std::get<JavaRef>(GetStatic(FindClass(kPlayerClass), "currentActivity"));
}

std::string JavaBridge::ReadDeviceId() {
    const JavaValue resolver = CurrentActivity()->Call("getContentResolver", {});
    const JavaRef secureSettings = FindClass("android.provider.Settings$Secure");
    // A result that is no string, such as a Java null given as monostate, makes std::get throw.
    return std::get<std::string>(secureSettings->Call("getString", {resolver, "android_id"}));
}

} // namespace Platform
