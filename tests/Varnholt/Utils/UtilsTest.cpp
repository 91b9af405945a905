/*
 * Tests the enum, random and property helpers through their return values, exceptions and output
 * arguments. The random tests set a fixed seed first, so their draws repeat from run to run.
 */
#include "Varnholt/Utils/EnumUtils.h"
#include "Varnholt/Utils/RandomUtils.h"
#include "Varnholt/Utils/SetPropertyUtility.h"

#include <gtest/gtest.h>

#include <set>

using namespace Varnholt::Utils;

namespace {

// The values have gaps and are out of order, so a value can't be mistaken for a position: 1 is the
// position of Wand but the value of nothing.
enum class Booster { None = 0, Wand = 4, Bomb = 2 };
BOOST_DESCRIBE_ENUM(Booster, None, Wand, Bomb)

TEST(EnumUtils, ParsesOnlyTheNamesAndNumbersThatAreDefined) {
    EXPECT_EQ(EnumUtils::GetCount<Booster>(), 3);
    EXPECT_EQ(EnumUtils::Parse<Booster>("Wand"), Booster::Wand);
    EXPECT_EQ(EnumUtils::Parse<Booster>(2), Booster::Bomb);
    EXPECT_THROW(EnumUtils::Parse<Booster>("wand"), std::invalid_argument);

    Booster booster = Booster::Wand;
    // A failed parse overwrites the Wand set above with None instead of leaving it.
    EXPECT_FALSE(EnumUtils::TryParse(1, booster));
    EXPECT_EQ(booster, Booster::None);
}

TEST(RandomUtils, ChoosesByWeightAndNeverWhatIsRuledOut) {
    Engine::Random::Seed(1);
    std::vector<int> hits(3);
    for (int draw = 0; draw < 4000; ++draw) {
        ++hits[RandomUtils::GetRandomByWeights<int>({0, 1, 2}, {1, 0, 3})];
        ASSERT_EQ(RandomUtils::GetRandomExcept<int>({7, 8, 7}, 7), 8);
    }
    // Weight 1 of a total of 4 gives about 1000 of 4000 draws; the margin of 100 allows for
    // chance.
    EXPECT_NEAR(hits[0], 1000, 100);
    EXPECT_EQ(hits[1], 0);

    EXPECT_THROW(RandomUtils::GetRandomExcept<int>({7}, 7), std::invalid_argument);
    EXPECT_THROW(RandomUtils::GetRandomByWeights<int>({7}, {0}), std::invalid_argument);
}

TEST(RandomUtils, AMixReachesEveryOrder) {
    Engine::Random::Seed(1);
    std::set<std::vector<int>> orders;
    for (int draw = 0; draw < 200; ++draw) {
        std::vector list{1, 2, 3};
        RandomUtils::RandomMix(list);
        orders.insert(list);
    }
    // Three distinct items have 3 * 2 * 1 = 6 orders.
    EXPECT_EQ(orders.size(), 6u);
}

TEST(SetPropertyUtility, PointersCountAsEqualWhenTheirTargetsAre) {
    std::shared_ptr<int> field;
    EXPECT_FALSE(SetPropertyUtility::SetClass(field, nullptr));
    EXPECT_TRUE(SetPropertyUtility::SetClass(field, std::make_shared<int>(1)));
    // A different pointer to an equal value counts as no change.
    EXPECT_FALSE(SetPropertyUtility::SetClass(field, std::make_shared<int>(1)));
    EXPECT_TRUE(SetPropertyUtility::SetClass(field, nullptr));
    EXPECT_FALSE(field);
}

} // namespace
