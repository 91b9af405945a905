/*
 * Checks the title data that the game reads: the order, size, names and ids of the catalogue and
 * the books, the reward tables, and a few general settings. Each test parses the file afresh. Two
 * helpers carry the repeated checks, one for keys that count up by one and one for names that need
 * a translation.
 */
#include "Content/BuiltContent.h"
#include "Scripts/Game/Constants/AppConstants.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Json = nlohmann::json;

// The expected value starts at first and grows with each entry, so a gap, a repeat or a swap
// fails. An empty list passes, which is why the callers check the size or the last entry as well.
void ExpectCountsUp(const Json& list, const char* key, int first) {
    for (const Json& entry : list) {
        EXPECT_EQ(entry.at(key), first++) << key;
    }
}

void ExpectTranslated(const std::string& term) {
    for (const QString language : {"en", "ru"}) {
        const QByteArray terms = ReadBytes(SOURCE_DIR "/assets/Translations/Terms_" + language + ".ts");
        // The closing quote is part of the search, so a term that merely begins with this one does
        // not count.
        EXPECT_TRUE(terms.contains(("id=\"" + term + "\"").c_str())) << term;
    }
}

TEST(TitleData, TheCatalogueAndTheBooksAreFullNamedAndInOrder) {
    const Json data = TitleData();
    const Json& categories = data.at("Categories_New").at("CategoryData");
    EXPECT_GE(categories.size(), 12u);
    ExpectCountsUp(categories, "OrderId", 0);
    for (const Json& category : categories) {
        EXPECT_GE(category.at("Items").size(), 12u) << category;
        ExpectTranslated(category.at("Name"));
    }

    const Json& books = data.at("BooksList").at("Books");
    EXPECT_GE(books.size(), 6u);
    ExpectCountsUp(books, "OrderId", 0);
    ExpectCountsUp(books, "Id", 1);
    for (const Json& book : books) {
        EXPECT_EQ(book.at("ImageIds").size(), 8u) << book;
        EXPECT_EQ(book.at("PreviewId"), book.at("ImageIds").front());
        ExpectTranslated(book.at("Name"));
    }

    const std::vector<int> ids = ListedIds();
    const std::set<int> distinct(ids.begin(), ids.end());
    // A set drops repeats, so equal sizes mean that no picture is listed twice, even across the
    // catalogue and the books.
    EXPECT_EQ(distinct.size(), ids.size());
    // The set is sorted, so its last id is the largest; staying below the first daily id keeps the
    // two ranges apart.
    EXPECT_LT(*distinct.rbegin(), Game::Constants::AppConstants::kFirstDailyId);
}

TEST(TitleData, EveryLevelAndPrizePlaceHasRewards) {
    const Json data = TitleData();
    const Json& levels = data.at("LevelUpRewards").at("Rewards");
    const Json& places = data.at("TourneyRewards").at("Rewards");
    ExpectCountsUp(levels, "Level", 2);
    // Counting from 2 and ending at 50 proves 49 entries without a gap.
    EXPECT_EQ(levels.back().at("Level"), 50);
    ExpectCountsUp(places, "Place", 1);
    EXPECT_EQ(places.size(), 3u);
    for (const Json& table : {levels, places}) {
        for (const Json& entry : table) {
            EXPECT_FALSE(entry.at("Rewards").empty()) << entry;
            for (const Json& reward : entry.at("Rewards")) {
                EXPECT_TRUE(reward.at("Type") >= 0 && reward.at("Type") <= 2 && reward.at("Amount") > 0) << entry;
            }
        }
    }
}

TEST(TitleData, AsksForNoUpdateAndRunsTheTourney) {
    const Json data = TitleData();
    EXPECT_EQ(data.at("GeneralGameSettings").at("VersionAndroid"), APP_VERSION);
    EXPECT_EQ(data.at("GeneralGameSettings").at("TourneyAvailable"), true);
    EXPECT_FALSE(data.contains("CrossPromoSettings"));
}

} // namespace
