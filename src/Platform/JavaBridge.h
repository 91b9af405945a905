#pragma once

#include "Engine/Device.h"

#include <string>
#include <variant>

namespace Platform {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;
using JavaValue = std::variant<std::monostate, bool, std::string, JavaRef>;
using JavaArguments = std::vector<JavaValue>;

/// An object or a class on the Java side, or a proxy of ours that Java calls. Main thread only.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    /// An unknown method, or an argument of the wrong kind, throws.
    virtual JavaValue Call(const std::string& method, const JavaArguments& arguments) = 0;
};

/// An unknown class or field throws.
class JavaBridge : public Engine::Device<JavaBridge> {
public:
    /// The activity that hosts the game. Its static field "currentActivity" is the running one.
    static constexpr const char* kPlayerClass = "stitchery.PlayerActivity";

    JavaBridge() = default;

    /// The class itself, whose static methods can be called.
    virtual JavaRef FindClass(const std::string& className) = 0;
    virtual JavaValue GetStatic(const JavaRef& javaClass, const std::string& field) = 0;
    /// Runs the constructor without arguments.
    virtual JavaRef New(const std::string& className) = 0;

    JavaRef CurrentActivity();

    /// The secure setting "android_id".
    std::string ReadDeviceId();
};

} // namespace Platform
