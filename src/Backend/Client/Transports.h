#pragma once

#include "Backend/Client/Transport.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace Backend {

/// Runs the backend on a worker thread over a SQLite file. `clock` is read on the thread that makes a call.
/// Throws std::runtime_error, with a message fit to show, when the database or the content cannot be opened.
std::unique_ptr<Transport> MakeEmbeddedTransport(const std::filesystem::path& databaseFile,
                                                 const std::filesystem::path& contentFolder, UnixClock clock);

/// Talks to a server. A call fails when `timeout` has passed since it was made.
/// Throws std::runtime_error when `url` is not an http or https address.
std::unique_ptr<Transport> MakeHttpTransport(const std::string& url,
                                             std::chrono::milliseconds timeout = std::chrono::seconds(15));

/// The embedded backend's database, in the game's data folder.
inline constexpr char kEmbeddedDatabaseName[] = "backend.sqlite";

/// What the game plays on: the server at `url` or, when that is empty, the embedded backend with the shipped content.
std::unique_ptr<Transport> MakeTransport(const std::string& url, const std::filesystem::path& dataFolder);

} // namespace Backend
