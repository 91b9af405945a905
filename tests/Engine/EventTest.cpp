/*
 * Checks an event's handler list, both at rest and while it is being raised. Listeners keep a
 * running sum, so its value tells which handlers ran and how often.
 */
#include "Engine/Event.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct Listener : Trackable {
    void Add(int amount) { Sum += amount; }
    void Subtract(int amount) { Sum -= amount; }

    int Sum = 0;
};

TEST(Event, RemovesOnlyTheHandlerNamed) {
    Event<int> event;
    Listener first;
    Listener second;
    event.Add(&first, &Listener::Add);
    event.Add(&first, &Listener::Subtract);
    event.Add(&second, &Listener::Subtract);

    // Had the other handler been removed, the first sum would be -3; had both gone, it would be 0.
    event.Remove(&first, &Listener::Subtract);
    event(3);

    EXPECT_EQ(first.Sum, 3);
    EXPECT_EQ(second.Sum, -3);
}

TEST(Event, SurvivesWhatHandlersDoDuringARaise) {
    // Held by pointer so that a handler can destroy the event in the middle of its own raise.
    auto event = std::make_unique<Event<int>>();
    Listener meddler;
    Listener removed;
    Listener added;
    auto destroyed = std::make_unique<Listener>();
    event->Add(&meddler, [&](int) {
        event->Remove(&removed, &Listener::Add);
        event->Add(&added, &Listener::Add);
        destroyed.reset();
    });
    event->Add(&removed, &Listener::Add);
    event->Add(destroyed.get(), &Listener::Add);
    event->Add(&meddler, &Listener::Add);
    event->Add(&meddler, [&](int) { event.reset(); });
    event->Add(&meddler, &Listener::Add);

    (*event)(1);

    EXPECT_EQ(removed.Sum, 0);
    EXPECT_EQ(added.Sum, 0);
    // The handler before the reset adds 1; the one after it must not run, or the sum would be 2.
    EXPECT_EQ(meddler.Sum, 1);
}

} // namespace
