#pragma once

#include "Backend/Protocol/Message.h"
#include "Backend/Service/ContentFolder.h"
#include "Backend/Service/Database.h"

#include <optional>
#include <span>

namespace Backend {

struct TimedRequest : Request {
    /// When the request was made, in Unix seconds. The rules know no other clock.
    std::int64_t Time = 0;
};

/// The backend on one database connection, for use on the thread that made it.
class Service {
public:
    /// Throws DatabaseError, with a message fit to show, when the database cannot be opened.
    Service(std::string databaseAddress, const ContentFolder& content);

    /// Answers the requests in order, and returns once their effects are on disk.
    /// They share a commit, which is the slow part; one that fails is undone without touching the others.
    std::vector<Response> Handle(std::span<const TimedRequest> requests);

private:
    /// Settles the tourney when `week` is a new one, and begins a transaction.
    void Begin(std::int64_t week);
    std::vector<Response> HandleInOneTransaction(std::span<const TimedRequest> requests);
    Response HandleOne(const TimedRequest& request);

    std::string _databaseAddress;
    const ContentFolder& _content;
    std::optional<Database> _database;
    /// The tourney is known to have reached this week.
    std::int64_t _week = 0;
};

} // namespace Backend
