#pragma once

#include "Engine/Component.h"

namespace Common {

struct CaptureData {
    int Width = 1;
    int Height = 1;
    /// The element to capture, and after the set-up its copy.
    Engine::Object TargetRect;
    std::function<void(std::shared_ptr<Engine::Texture>)> ScreenSHotCallBack;
    std::function<void(const Engine::Object&)> SetupCallBack;
};

/// Makes a picture of a UI element, at a size that has nothing to do with the screen's. One capture runs at a time.
class ObjectCapture : public Engine::Component {
public:
    using Response = decltype(CaptureData::ScreenSHotCallBack);
    using Setup = decltype(CaptureData::SetupCallBack);

    /// The capture under way, if any.
    static Engine::Ref<ObjectCapture> Instance;

    /// Fits a copy of the element into width by height pixels and hands the picture to response two frames later.
    /// Response gets null at once when another capture is under way, and later when the element has gone meanwhile.
    /// Setup may move, scale, turn or fade the copy before it is drawn.
    static void TakeScreenshotFromTarget(const Engine::Object& element, int width, int height, Response response,
                                         Setup setup = {});

private:
    void Bind(Engine::Fields& fields) override;

    Engine::Task<> TakeScreenshot();
    void SetUp();

    Engine::Object _targetCanvas;
    Engine::Object _copy;
    CaptureData _currentData;
};

} // namespace Common
