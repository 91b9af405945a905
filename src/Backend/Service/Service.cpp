/*
 * Answers batches of requests over a single database connection. Handle cuts a batch where a new
 * week starts, HandleInOneTransaction runs each part under one commit, and HandleOne gives each
 * request that is not a Get a savepoint of its own. `_database` is empty after a failed
 * transaction, and Begin opens it again for the next part.
 */
#include "Backend/Service/Service.h"

#include "Backend/Service/Calendar.h"
#include "Backend/Service/CallError.h"
#include "Backend/Service/Operations.h"
#include "Backend/Service/Schema.h"
#include "Backend/Service/Tourney.h"

#include <fmt/core.h>

#include <algorithm>

namespace Backend {

Service::Service(std::string databaseAddress, const ContentFolder& content)
    : _databaseAddress(std::move(databaseAddress)), _content(content) {
    try {
        _database.emplace(_databaseAddress);
        MigrateSchema(*_database);
    } catch (const DatabaseError& error) {
        // A URL may hold a password.
        const std::string name = Database::IsPostgres(_databaseAddress) ? "on PostgreSQL" : _databaseAddress;
        throw DatabaseError(fmt::format("Cannot open the database {}: {}", name, error.what()));
    }
}

std::vector<Response> Service::Handle(std::span<const TimedRequest> requests) {
    std::vector<Response> responses;
    while (!requests.empty()) {
        // The tourney is settled between the last request of one week and the first of the next.
        const std::int64_t week = Calendar::WeekOf(requests.front().Time);
        const auto isLater = [week](const TimedRequest& request) { return Calendar::WeekOf(request.Time) > week; };
        // For weeks 10, 10, 11, 10 the first part is two requests and the second is the other two,
        // since a request from an earlier week does not start a part. The first request is never
        // later than itself, so each round takes at least one and the loop ends.
        const std::size_t count = std::ranges::find_if(requests, isLater) - requests.begin();

        std::ranges::move(HandleInOneTransaction(requests.first(count)), std::back_inserter(responses));
        requests = requests.subspan(count);
    }
    return responses;
}

std::vector<Response> Service::HandleInOneTransaction(std::span<const TimedRequest> requests) {
    try {
        Begin(Calendar::WeekOf(requests.front().Time));
        std::vector<Response> responses;
        for (const TimedRequest& request : requests) {
            responses.push_back(request.Method == Method::Get ? _content.Serve(request.Path) : HandleOne(request));
        }
        // The answers are handed back only after the commit. If it throws, they are dropped and
        // the whole part is answered with errors, as nothing it did was kept.
        _database->Commit();
        return responses;
    } catch (const std::exception& error) {
        fmt::print(stderr, "A backend transaction failed: {}\n", error.what());
        // Closing the connection rolls back whatever state it is in.
        _database.reset();
        return std::vector(requests.size(), ErrorResponse(Status::kInternalError, "the database failed"));
    }
}

void Service::Begin(std::int64_t week) {
    const auto begin = [&] {
        // `_week` starts at 0, so the first part after a start advances the tourney. It is set
        // only after AdvanceTo returns, so a failure there is tried again.
        if (week > _week) {
            Tourney::AdvanceTo(*_database, week, _content.TourneyRewards());
            _week = week;
        }
        _database->Begin();
    };
    try {
        if (_database) {
            return begin();
        }
    } catch (const DatabaseError& error) {
        // The database may have restarted while this connection was idle. No request has run yet, so none need fail.
        fmt::print(stderr, "Reconnecting to the database: {}\n", error.what());
    }
    // Reached with no connection or a broken one. A second failure is not caught here and fails
    // the part.
    _database.emplace(_databaseAddress);
    begin();
}

Response Service::HandleOne(const TimedRequest& request) {
    Response response;
    _database->RunOnce("SAVEPOINT request");
    try {
        response.Body = RunOperation(*_database, _content, request, request.Time);
    } catch (const CallError& error) {
        // Rolling back to a savepoint leaves it in place, so it is released below on both paths.
        // Exceptions other than CallError pass through and fail the whole transaction.
        _database->RunOnce("ROLLBACK TO request");
        response = ErrorResponse(error.Status, error.what());
    }
    _database->RunOnce("RELEASE request");
    return response;
}

} // namespace Backend
