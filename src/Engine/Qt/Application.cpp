/*
 * Answers questions about the program and its screen, mostly by forwarding to the current Host,
 * which must therefore exist before those calls. The two events are function-local statics, made
 * on first use and shared by all callers.
 */
#include "Engine/Application.h"

#include "Engine/Qt/Host.h"
#include "Engine/Screen.h"

#include <QQuickItem>

#include <filesystem>

namespace Engine {

std::string Application::ProductName() {
    return "Stitchery";
}

std::string Application::Version() {
    return STITCHERY_VERSION;
}

const std::string& Application::PersistentDataPath() {
    return Host::Current().DataPath();
}

std::string Application::SharedDataPath(const std::string& relative) {
    // Found from the executable itself, not the working directory: for /opt/game/bin/app the root
    // is /opt/game. It is resolved once, and links are followed first.
    static const auto root = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    return root / "share/stitchery" / relative;
}

bool Application::IsDevBuild() {
    return Host::Current().Options().IsDevBuild;
}

bool Application::IsQuitting() {
    return Host::Current().IsQuitting();
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    Host::Current().SetTargetFrameRate(framesPerSecond);
}

Event<bool>& Application::OnFocusChanged() {
    static Event<bool> event;
    return event;
}

Event<bool>& Application::OnPauseChanged() {
    static Event<bool> event;
    return event;
}

Vector2 Screen::Size() {
    const QQuickItem& stage = Host::Current().Stage();
    return {static_cast<float>(stage.width()), static_cast<float>(stage.height())};
}

float Screen::Aspect() {
    const QQuickItem& stage = Host::Current().Stage();
    // Width over height, so a stage of 1920 by 1080 gives about 1.78.
    return static_cast<float>(stage.width() / stage.height());
}

} // namespace Engine
