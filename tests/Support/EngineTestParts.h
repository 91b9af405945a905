#pragma once

#include "Engine/Qt/Host.h"
#include "Support/EngineTest.h"

#include <QPointF>
#include <QTemporaryDir>

#include <map>

namespace Support {

struct EngineTest::Parts : QObject {
    /// Gives input events the virtual time, which flicks take their speed from, and holds requests to draw back.
    bool eventFilter(QObject*, QEvent* event) override;

    QTemporaryDir Folder;
    std::string DataFolder = Folder.path().toStdString();
    std::unique_ptr<Engine::Host> Host;

    /// Lays the scene out, and draws it if it has changed and this is a frame to draw.
    void Present(int drawInterval);
    bool NeedsDrawing = false;
    bool IsDrawing = false;

    std::vector<std::pair<Engine::Log::Level, std::string>> Lines;
    std::vector<std::string> AllowedErrors;

    /// In the window's pixels.
    std::map<int, QPoint> Fingers;
    QPoint Mouse;
};

} // namespace Support
