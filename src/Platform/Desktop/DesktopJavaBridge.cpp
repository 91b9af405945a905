/*
 * Answers the game's Java calls with C++ functions kept in tables by method name. FindClass looks
 * up a class object, New calls its constructor entry, and GetStatic hands out the activity, from
 * which the system services are reached. Calls on the objects returned go through ServedObject,
 * which finds the function and runs it. Unknown classes, methods and fields throw, while an
 * unknown setting or service gives an empty value.
 */
#include "Platform/Desktop/DesktopJavaBridge.h"

#include "Engine/Application.h"
#include "Engine/Files.h"
#include "Platform/Desktop/AlertDialog.h"
#include "Platform/Desktop/DeviceId.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Engine;

namespace Platform::Desktop {

namespace {

using Methods = std::map<std::string, std::function<JavaValue(const JavaArguments&)>>;

// A constructor is stored as an ordinary method under this name, so New needs no table of its own.
constexpr const char* kConstructor = "<init>";

class ServedObject : public JavaObject {
public:
    explicit ServedObject(Methods methods) : _methods(std::move(methods)) {}

    JavaValue Call(const std::string& method, const JavaArguments& arguments) override {
        const auto found = _methods.find(method);
        if (found == _methods.end()) {
            throw std::invalid_argument("No such Java method: " + method);
        }
        return found->second(arguments);
    }

private:
    Methods _methods;
};

JavaRef Serve(Methods methods) {
    return std::make_shared<ServedObject>(std::move(methods));
}

// Throws when the argument is absent or is not a string. The reference points into the arguments
// and is valid only as long as they are.
const std::string& TextAt(const JavaArguments& arguments, std::size_t index) {
    return std::get<std::string>(arguments.at(index));
}

// The handler keeps the proxy alive for as long as the dialog holds it. The method name is
// captured as a bare pointer, so it must be a string literal or live equally long.
AlertDialog::Choice ChoiceOf(const JavaValue& text, const JavaValue& closes, const JavaValue& proxy,
                             const char* method) {
    return {std::get<std::string>(text), std::get<bool>(closes),
            [callback = std::get<JavaRef>(proxy), method] { callback->Call(method, {}); }};
}

// Arguments in order: title, message, button text, whether the button closes the dialog, and the
// proxy to call back.
JavaValue CreateOneButtonAlert(const JavaArguments& arguments) {
    AlertDialog::Show(TextAt(arguments, 0), TextAt(arguments, 1),
                      ChoiceOf(arguments.at(2), arguments.at(3), arguments.at(4), "onPositiveClick"));
    return {};
}

// Arguments in order: title, message, both texts, both closing flags, and one proxy for both
// buttons. So the positive choice reads 2 and 4, the negative one 3 and 5, and the method name
// tells the proxy which was pressed.
JavaValue CreateTwoButtonAlert(const JavaArguments& arguments) {
    AlertDialog::Show(TextAt(arguments, 0), TextAt(arguments, 1),
                      ChoiceOf(arguments.at(2), arguments.at(4), arguments.at(6), "onPositiveClick"),
                      ChoiceOf(arguments.at(3), arguments.at(5), arguments.at(6), "onNegativeClick"));
    return {};
}

JavaValue NewAlertPlugin(const JavaArguments&) {
    // The desktop dialog needs no activity, so this call is accepted and has no effect.
    return Serve({{"receiveHostActivity", [](const JavaArguments&) { return JavaValue(); }},
                  {"createOneButtonAlert", CreateOneButtonAlert},
                  {"createTwoButtonAlert", CreateTwoButtonAlert}});
}

// Argument 0, the content resolver, is not used. Only the device id is known, and it is kept in a
// file in the data folder, so later runs read the same one.
JavaValue GetSecureSetting(const JavaArguments& arguments) {
    if (TextAt(arguments, 1) != "android_id") {
        return {};
    }
    return ReadOrCreateDeviceId(Files::Combine(Application::PersistentDataPath(), "device-id"));
}

/// The first argument is the clip's label, which the desktop's clipboard has no place for.
JavaValue NewPlainTextClip(const JavaArguments& arguments) {
    return Serve({{"getText", [text = TextAt(arguments, 1)](const JavaArguments&) { return text; }}});
}

JavaValue SetPrimaryClip(const JavaArguments& arguments) {
    // The clip is itself a served object, so its text is fetched by a call, just as
    // NewPlainTextClip offers it.
    const JavaValue text = std::get<JavaRef>(arguments.at(0))->Call("getText", {});
    QGuiApplication::clipboard()->setText(QString::fromStdString(std::get<std::string>(text)));
    return {};
}

JavaValue GetSystemService(const JavaArguments& arguments) {
    return TextAt(arguments, 0) == "clipboard" ? Serve({{"setPrimaryClip", SetPrimaryClip}}) : JavaValue();
}

} // namespace

DesktopJavaBridge::DesktopJavaBridge()
    : _classes{{kPlayerClass, Serve({})},
               {"android.provider.Settings$Secure", Serve({{"getString", GetSecureSetting}})},
               {"android.content.ClipData", Serve({{"newPlainText", NewPlainTextClip}})},
               {"com.tarnwick.nativealerts.NativeAlerts", Serve({{kConstructor, NewAlertPlugin}})}},
      _activity(Serve({{"getContentResolver", [](const JavaArguments&) { return Serve({}); }},
                       {"getSystemService", GetSystemService}})) {}

JavaRef DesktopJavaBridge::FindClass(const std::string& className) {
    const auto found = _classes.find(className);
    if (found == _classes.end()) {
        throw std::invalid_argument("No such Java class: " + className);
    }
    return found->second;
}

JavaValue DesktopJavaBridge::GetStatic(const JavaRef& javaClass, const std::string& field) {
    // Compares pointers, so the class must be the very object that FindClass returned.
    if (javaClass != FindClass(kPlayerClass) || field != "currentActivity") {
        throw std::invalid_argument("No such Java field: " + field);
    }
    return _activity;
}

JavaRef DesktopJavaBridge::New(const std::string& className) {
    // A class without a constructor entry, such as the clip class, makes this throw for the
    // missing method.
    return std::get<JavaRef>(FindClass(className)->Call(kConstructor, {}));
}

} // namespace Platform::Desktop
