#pragma once

#include "Platform/JavaBridge.h"

#include <map>

namespace Platform::Desktop {

/// The desktop has no Java. This is a registry of the few named objects that the game calls, each doing the desktop's
/// equivalent: the activity, the device id, the clipboard and the alert plug-in.
class DesktopJavaBridge : public JavaBridge {
public:
    DesktopJavaBridge();

    JavaRef FindClass(const std::string& className) override;
    JavaValue GetStatic(const JavaRef& javaClass, const std::string& field) override;
    JavaRef New(const std::string& className) override;

private:
    std::map<std::string, JavaRef> _classes;
    JavaRef _activity;
};

} // namespace Platform::Desktop
