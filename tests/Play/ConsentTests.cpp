/*
 * Drives the start of the game up to the main scene and checks when the privacy question is put.
 * Each test launches the game itself, lets frames pass through the fixture's helpers and finds
 * texts by their localization keys. The answer is a stored preference, so it outlasts Quit and a
 * second LaunchGame within the same test.
 */
#include "Engine/Localization.h"
#include "Support/GameTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Varnholt::AppStart;

namespace {

class Consent : public Support::GameTest {
protected:
    Object FindTerm(const char* key) const { return FindText(Localization::Translate(key)); }

    /// How many frames pass before the condition holds.
    int FramesUntil(const std::function<bool()>& condition) {
        // The condition is tested before the first step, so one that already holds gives 0. One
        // that does not come true gives 10, which no test here expects.
        int frames = 0;
        for (; !condition() && frames < 10; ++frames) {
            Step();
        }
        return frames;
    }

    bool IsAsked() {
        Wait(1);
        return FindTerm("gdrp_privacy_policy") && FindTerm("gdrp_description");
    }
};

TEST_F(Consent, IsAskedOnceAndThePolicyCanBeReadFirst) {
    LaunchGame();
    ASSERT_TRUE(IsAsked());

    TapAt(CenterOf(FindTerm("gdrp_learn_more")));
    ASSERT_TRUE(IsAsked());
    EXPECT_THAT(Outside->OpenedAddresses, testing::ElementsAre(testing::HasSubstr("privacy-policy")));
    EXPECT_EQ(Scenes::CurrentIndex(), kStartScene);

    TapAt(CenterOf(FindTerm("gdrp_accept")));
    EXPECT_FALSE(IsAsked());
    EXPECT_EQ(Scenes::CurrentIndex(), kMainScene);

    Quit();
    LaunchGame();
    EXPECT_FALSE(IsAsked());
    EXPECT_EQ(Scenes::CurrentIndex(), kMainScene);
}

// The start scene's component starts in the first frame, and each of its routines waits one frame more.
TEST_F(Consent, EachStepOfTheStartTakesAFrame) {
    const auto isInMainScene = [] { return Scenes::CurrentIndex() == kMainScene; };
    LaunchGame();
    EXPECT_EQ(FramesUntil([this] { return bool(FindTerm("gdrp_privacy_policy")); }), 3);

    TapAt(CenterOf(FindTerm("gdrp_accept")));
    EXPECT_EQ(Scenes::CurrentIndex(), kStartScene);
    EXPECT_EQ(FramesUntil(isInMainScene), 2);
    EXPECT_FALSE(FindTerm("gdrp_privacy_policy"));

    Quit();
    LaunchGame();
    EXPECT_EQ(FramesUntil(isInMainScene), 2);
}

TEST_F(Consent, AnyOtherStoredValueIsNoConsent) {
    LaunchGame();
    // Written before IsAsked lets the start routines run, so they meet a stored 2 instead of a
    // missing value.
    Preferences::SetInt(Game::Constants::AppConstants::kPolicyKey, 2);
    EXPECT_TRUE(IsAsked());
}

} // namespace
