#pragma once

#include "Engine/Device.h"
#include "Engine/Task.h"

#include <string>

namespace Platform {

/// The store's in-app review: a ticket is requested, and the prompt is launched with it.
class StoreReview : public Engine::Device<StoreReview> {
public:
    struct Outcome {
        /// The name of the error code; empty on success.
        std::string Error;
        std::string Ticket;
    };

    StoreReview() = default;

    virtual Engine::Task<Outcome> RequestReviewFlow() = 0;
    virtual Engine::Task<Outcome> LaunchReviewFlow(std::string ticket) = 0;
};

} // namespace Platform
