#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Blocking file operations, for any thread. A failure throws std::runtime_error with the path in its message.
/// To keep them off the main thread and in order, run them as a job on Jobs::Queue::Files.
namespace Engine::Files {

/// Joins with a slash; a second path that is absolute replaces the first.
std::string Combine(std::string_view first, std::string_view second);

bool Exists(const std::string& file);
bool DirectoryExists(const std::string& directory);

std::string Read(const std::string& file);

/// Replaces the file atomically: a crash or a full disk leaves the old content or the new. The folder must exist.
void Write(const std::string& file, std::string_view bytes);

/// Creates the missing parents too.
void CreateDirectory(const std::string& directory);

/// Never replaces a file: it throws when the new name is taken.
void Move(const std::string& from, const std::string& to);

// What does not exist is skipped.
void Delete(const std::string& file);
void DeleteDirectory(const std::string& directory);

// Names without the folder, sorted.
std::vector<std::string> ListFiles(const std::string& directory);
std::vector<std::string> ListDirectories(const std::string& directory);

} // namespace Engine::Files
