/*
 * Draws a copy of a UI element on a canvas of its own. TakeScreenshotFromTarget creates the
 * capture object from its template, stores the request and starts the routine, which sets up the
 * copy, takes the picture, answers the caller and destroys the object. The static Instance marks a
 * capture as under way, so the next one can start only once it is cleared.
 */
#include "Scripts/Game/Common/ObjectCapture.h"

#include "Engine/Capture.h"
#include "Engine/Log.h"
#include "Engine/Wait.h"

#include <algorithm>

using namespace Engine;

namespace Common {

static const bool kRegistered = RegisterComponent<ObjectCapture>("ObjectCapture");

Ref<ObjectCapture> ObjectCapture::Instance;

void ObjectCapture::TakeScreenshotFromTarget(const Object& element, int width, int height, Response response,
                                             Setup setup) {
    // A busy capture and a template that is not found both end up as an empty template, and so
    // share the null response.
    const Template capture = Instance ? Template() : Template::Find("ObjectCapture");
    if (!capture) {
        response(nullptr);
        return;
    }

    Instance = capture.Instantiate().GetComponent<ObjectCapture>();
    Instance->_currentData = {std::max(width, 1), std::max(height, 1), element, std::move(response), std::move(setup)};
    Instance->Run(Instance->TakeScreenshot());
}

void ObjectCapture::Bind(Fields& fields) {
    fields.Get("targetCanvas", _targetCanvas);
    fields.Get("copy", _copy);
}

Task<> ObjectCapture::TakeScreenshot() {
    // Kept here because SetUp replaces TargetRect with the copy, and the check before the capture
    // is about the original element.
    const Object element = _currentData.TargetRect;
    co_await NextFrame();
    Log::Catching([this] { SetUp(); });
    co_await NextFrame();

    const std::shared_ptr<Texture> picture = element ? Capture(_targetCanvas) : nullptr;
    // Instance is still set during the callback, so a capture requested from within it gets null.
    Log::Catching([&] { _currentData.ScreenSHotCallBack(picture); });
    GetObject().Destroy();
    Instance = nullptr;
}

void ObjectCapture::SetUp() {
    _targetCanvas.SetSize({static_cast<float>(_currentData.Width), static_cast<float>(_currentData.Height)});
    // The exchange gives the original to the copy as its source and leaves the copy in TargetRect.
    _copy.Set("sourceItem", std::exchange(_currentData.TargetRect, _copy));
    if (_currentData.SetupCallBack) {
        _currentData.SetupCallBack(_copy);
    }
}

} // namespace Common
