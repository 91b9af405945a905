/*
 * Sends a line to two places: to stderr at once, on the calling thread, and to the listeners of
 * OnLine on the main thread. The public functions differ only in the level they pass to Write.
 * Lines from other threads reach the listeners through MainThread::Post, so they can arrive after
 * main-thread lines that were written later.
 */
#include "Engine/Log.h"

#include "Engine/MainThread.h"

#include <unistd.h>

#include <cstdio>
#include <thread>

namespace Engine::Log {
namespace {

// Set during static initialization, so it names the main thread only because the program's globals
// are initialized there.
const std::thread::id kMainThread = std::this_thread::get_id();

constexpr std::string_view kOpeningTag = "<color=";
constexpr std::string_view kClosingTag = "</color>";

std::string_view TerminalColor(std::string_view name) {
    if (name == "red") {
        return "\033[31m";
    }
    return name == "yellow" ? "\033[33m" : "";
}

// Scans from the front and removes what it has handled. With colours, "<color=red>Hi</color>"
// becomes the red escape, "Hi" and the reset escape; without them, just "Hi". An unknown colour
// name drops the tag and adds nothing.
std::string ReplaceTags(std::string_view line, bool withColors) {
    std::string result;
    while (!line.empty()) {
        // An opening tag that lacks its ">" counts as ordinary text and is copied character by
        // character.
        const auto end = line.starts_with(kOpeningTag) ? line.find('>') : std::string_view::npos;
        if (end != std::string_view::npos) {
            result += withColors ? TerminalColor(line.substr(kOpeningTag.size(), end - kOpeningTag.size())) : "";
            line.remove_prefix(end + 1);
        } else if (line.starts_with(kClosingTag)) {
            result += withColors ? "\033[0m" : "";
            line.remove_prefix(kClosingTag.size());
        } else {
            result += line.front();
            line.remove_prefix(1);
        }
    }
    return result;
}

void Write(Level level, std::string_view line) {
    static const bool isTerminal = isatty(STDERR_FILENO) != 0;
    // Indexed by the level's number, so the order must match the Level enum.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "exception: "};
    std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], ReplaceTags(line, isTerminal).c_str());

    if (std::this_thread::get_id() == kMainThread) {
        OnLine()(level, std::string(line));
    } else {
        // The view may point to text that is gone when the action runs, so the action owns a copy.
        MainThread::Post([level, copy = std::string(line)] { OnLine()(level, copy); });
    }
}

} // namespace

void Info(std::string_view line) {
    Write(Level::Information, line);
}

void Warning(std::string_view line) {
    Write(Level::Warning, line);
}

void Error(std::string_view line) {
    Write(Level::Error, line);
}

void Exception(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        Write(Level::Exception, known.what());
    } catch (...) {
        Write(Level::Exception, "Unknown exception");
    }
}

Event<Level, const std::string&>& OnLine() {
    static Event<Level, const std::string&> event;
    return event;
}

std::string WithoutTags(std::string_view line) {
    return ReplaceTags(line, false);
}

} // namespace Engine::Log
