#pragma once

#include "Engine/WebRequest.h"
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/Text.h"

namespace Common::Extensions {

/// What a task awaits for a download: its result, in the frame in which it completes, or at once when it has.
inline Engine::Future<Engine::WebRequest::Result> GetAwaiter(const Engine::WebRequest& request) {
    return request.Completion();
}

/// Counts the text from start to end, slowing down towards the end.
void TweenValueAnimation(const Engine::Text& text, int start, int end, float duration,
                         std::function<void()> callback = {});

/// Brings the child to the start of the view at once, and keeps the view from coasting from now on.
void SnapTo(const Engine::ScrollView& view, const Engine::Object& child);

} // namespace Common::Extensions
