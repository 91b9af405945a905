/*
 * Plays the game at random from a seed: each step draws one deed, which may touch the screen,
 * disturb or restore a backend call, restart the game or let it run on. Calls that are failed or
 * held are remembered, so that at each check they can be restored before the walk back to the
 * lobby is tried. A thrown exception or a failed walk ends the run with the seed, the step and,
 * where known, the deed. The dice share one generator, so an added or removed draw changes what a
 * seed plays from there on.
 */
#include "Soak/Setting.h"
#include "Soak/WayBack.h"

#include <cstdlib>
#include <iostream>
#include <random>
#include <set>

using namespace Engine;

namespace {

/// Controls that a player aims at, as well as the places that nobody would.
constexpr std::array kControls{
    "pattern",  "close",     "back",    "ok",       "claim",  "claimForVideo", "positive", "negative",    "buy",
    "use",      "next",      "skip",    "settings", "shop",   "profile",       "tourney",  "leaderboard", "catalogTab",
    "dailyTab", "myWorkTab", "roomTab", "color",    "swatch", "wand",          "bomb",     "share",       "save",
    "restart",  "clear",     "box",     "day",      "avatar", "category",      "book",     "room"};

/// Random touches, restarts and backend trouble for the whole game. It must not crash or leak, and from wherever it
/// ends up, a few taps on the ways out must lead back to the lobby.
class Monkey : public Support::GameTest {
protected:
    void SetUp() override {
        AllowError("");
        LaunchIntoLobby();
    }

    Vector2 AnyPoint() {
        // The braces below draw x before y, an order that plain function arguments would not
        // guarantee.
        std::uniform_real_distribution<float> x(0, _size.X), y(0, _size.Y);
        return {x(_random), y(_random)};
    }

    // Gives 0 to bound - 1, so the bound must be at least 1.
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(_random); }

    std::string AnyCall() {
        // By name, so that a call that the game repeats is not picked more often.
        const std::set<std::string> seen(Server.Calls().begin(), Server.Calls().end());
        // One pick in eight is this fixed name, whether or not the game has called it yet. The
        // empty case must also leave here, because Below(0) has no valid range.
        if (seen.empty() || Below(8) == 0) {
            return "Download";
        }
        return *std::next(seen.begin(), Below(static_cast<int>(seen.size())));
    }

    /// One random deed. Gives what it was, for the trail.
    std::string Act() {
        // Of twenty equal faces, six tap anywhere, four aim at a control, three drag, and most
        // other deeds have one each.
        switch (Below(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: {
            const Vector2 point = AnyPoint();
            TapAt(point);
            return "tap at " + std::to_string(point.X) + "," + std::to_string(point.Y);
        }
        case 6:
        case 7:
        case 8:
        case 9: {
            const std::string name = kControls[Below(kControls.size())];
            const auto candidates = FindAll(name);
            // Only the first reachable match is tapped; covered or off-screen ones are passed
            // over.
            for (const Object& control : candidates) {
                if (IsReachable(control)) {
                    TapAt(CenterOf(control));
                    return "tap " + name;
                }
            }
            Step();
            return "look for " + name;
        }
        case 10:
        case 11:
        case 12:
            Drag(AnyPoint(), AnyPoint(), 1 + Below(12));
            return "drag";
        case 13:
            Pinch(AnyPoint(), 20.0f + Below(200), 20.0f + Below(400), 1 + Below(12));
            return "pinch";
        case 14:
            // From -4 to 4, so both directions come up, and now and then a wheel that does not
            // turn.
            Wheel(AnyPoint(), Below(9) - 4);
            return "wheel";
        case 15: {
            const std::string call = AnyCall();
            // Noted before the fault is set, so that the next check is sure to lift it.
            _troubled.insert(call);
            Below(2) ? Server.Fail(call) : Server.Fail(call, 500);
            return "fail " + call;
        }
        case 16: {
            const std::string call = AnyCall();
            _troubled.insert(call);
            Server.Hold(call);
            return "hold " + call;
        }
        case 17: {
            const std::string call = AnyCall();
            // The name stays in _troubled, so the next check restores it once more.
            Server.Restore(call);
            return "restore " + call;
        }
        case 18:
            // A restart needs face 18 and then one chance in 40, so 1 in 800 steps: about two in
            // the default 1500. Otherwise the step becomes a wait.
            if (Below(40) == 0) {
                Restart();
                return "restart";
            }
            [[fallthrough]];
        default:
            Step(1 + Below(30));
            return "wait";
        }
    }

    /// With the backend whole again.
    bool FindTheWayBack() {
        // The calls must work again first, or a fault still in force could itself block the road
        // to the lobby.
        for (const std::string& call : _troubled) {
            Server.Restore(call);
        }
        _troubled.clear();
        return Soak::FindTheWayBack(*this);
    }

    // The test reads the same variable again to print it, so both fallbacks must stay equal for
    // the logged seed to be the one played.
    std::mt19937 _random{Soak::Setting("STITCHERY_MONKEY_SEED", 1)};
    /// The window of LaunchOptions, in screen pixels.
    Vector2 _size{540, 960};
    std::set<std::string> _troubled;
};

TEST_F(Monkey, NeverCrashesAndCanAlwaysGoBackToTheLobby) {
    const unsigned seed = Soak::Setting("STITCHERY_MONKEY_SEED", 1),
                   steps = Soak::Setting("STITCHERY_MONKEY_STEPS", 1500);
    const unsigned checkEvery = Soak::Setting("STITCHERY_MONKEY_CHECK", 250);
    const bool verbose = std::getenv("STITCHERY_MONKEY_VERBOSE") != nullptr;
    std::cerr << "monkey: seed " << seed << ", " << steps << " steps\n";

    for (unsigned step = 1; step <= steps; ++step) {
        // Built before the deed, so that if Act throws, the message still has the seed and step.
        std::string where = "seed " + std::to_string(seed) + ", step " + std::to_string(step);
        try {
            where += ": " + Act();
        } catch (const std::exception& error) {
            FAIL() << where << ": " << error.what();
        }
        if (verbose || step % 1000 == 0) {
            std::cerr << "monkey: " << where << '\n';
        }
        // With 1500 steps and a check every 250 there are six checks. The second condition covers
        // a last stretch that is shorter, such as steps 1501 to 1600 of 1600.
        if (step % checkEvery == 0 || step == steps) {
            ASSERT_TRUE(FindTheWayBack()) << "No way back to the lobby after " << where;
        }
    }
}

} // namespace
