/*
 * Runs rule tests directly against the service, without HTTP or server threads, once on SQLite and
 * once on PostgreSQL. A Player from SignIn sends its requests through the fixture's Send, which
 * stamps each with the current Now. A test therefore moves time by changing Now between two calls.
 */
#pragma once

#include "Backend/Service/Service.h"
#include "Backend/Support/Fixtures.h"
#include "Backend/Support/Player.h"
#include "Backend/Support/PostgresCluster.h"

#include <gtest/gtest.h>

namespace Support {

/// The service on the database that the parameter names, with a clock that the test sets.
class RulesTest : public testing::TestWithParam<std::string> {
protected:
    Backend::Response Send(const Backend::Request& request) {
        // The service takes a batch, so this hands it one request and picks the one answer.
        return TheService.Handle(std::array{Backend::TimedRequest{request, Now}}).at(0);
    }
    // The player keeps a pointer to the fixture and must not outlive it.
    Player SignIn(int deviceNumber = 0) { return {std::bind_front(&RulesTest::Send, this), deviceNumber}; }

    // Noon, twelve hours from either end of the day.
    std::int64_t Now = kMonday + kDay / 2;
    const TemporaryDatabase File;
    // The order of these members matters: the address needs the cluster, and the service, built
    // last, is destroyed before the cluster stops.
    const std::unique_ptr<PostgresCluster> Cluster =
        GetParam() == "PostgreSQL" ? std::make_unique<PostgresCluster>() : nullptr;
    const std::string Address = Cluster ? Cluster->Url() : File.Path();
    const Backend::ContentFolder Content{kBackendContent};
    Backend::Service TheService{Address, Content};
};

} // namespace Support

/// Declares a fixture whose tests run on both databases.
#define RULES_TEST_SUITE(Name)                                                                                         \
    struct Name : Support::RulesTest {};                                                                               \
    INSTANTIATE_TEST_SUITE_P(, Name, testing::Values("SQLite", "PostgreSQL"),                                          \
                             [](const auto& info) { return info.param; })
