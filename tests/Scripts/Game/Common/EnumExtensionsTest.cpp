/*
 * Checks that stepping through a described enum follows the numeric values and wraps at both ends.
 */
#include "Scripts/Game/Common/EnumExtensions.h"

#include <gtest/gtest.h>

namespace {

// Wand is declared before Bomb but has the larger number, so stepping by declaration would give
// other neighbours.
enum class Booster { None = 0, Wand = 4, Bomb = 2 };
BOOST_DESCRIBE_ENUM(Booster, None, Wand, Bomb)

TEST(EnumExtensions, StepsInTheOrderOfTheNumbersAndWraps) {
    using namespace Common::Extensions;
    EXPECT_EQ(Next(Booster::None), Booster::Bomb);
    EXPECT_EQ(Next(Booster::Wand), Booster::None);
    EXPECT_EQ(Previous(Booster::Wand), Booster::Bomb);
    EXPECT_EQ(Previous(Booster::None), Booster::Wand);
}

} // namespace
