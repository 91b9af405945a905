#pragma once

#include "Engine/Event.h"

#include <exception>
#include <string>
#include <string_view>

/// Lines may carry <color=name>...</color> tags: a terminal shows the colour, anything else drops the tag.
/// Any thread may log.
namespace Engine::Log {

enum class Level { Information, Warning, Error, Exception };

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
void Exception(const std::exception_ptr& error);

/// Raised on the main thread with each line, tags included.
Event<Level, const std::string&>& OnLine();

std::string WithoutTags(std::string_view line);

/// Runs the action and logs what it throws, so that the game goes on.
template <class Action>
void Catching(Action&& action) {
    try {
        action();
    } catch (...) {
        Exception(std::current_exception());
    }
}

} // namespace Engine::Log
