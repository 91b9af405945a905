/*
 * Checks how pattern ids are filed under the two categories of works and in the list of imports,
 * and that both survive in storage. Changes go through one manager, while results are read through
 * a newly made store and manager, so only what was really saved can be seen.
 */
#include "Scripts/Game/Managers/LocalCategoriesManager.h"

#include "Scripts/Game/Constants/StorageKeys.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

using Game::Managers::LocalCategoriesManager;
using Game::ServerSettings::Categories;
using Game::ServerSettings::CategoryData;
using testing::ElementsAre;
using Varnholt::StorageData::StorageDataManager;

namespace {

/// Each new store stands for a new run.
class LocalCategories : public Support::EngineTest {
protected:
    LocalCategories() { Launch(); }

    /// The names of the categories, each with its pattern ids.
    static std::vector<std::pair<std::string, std::vector<int>>> Read() {
        StorageDataManager storage;
        std::vector<std::pair<std::string, std::vector<int>>> read;
        for (const CategoryData& category : LocalCategoriesManager(storage).GetCategories().CategoryData) {
            read.emplace_back(category.Name, category.Items);
        }
        return read;
    }

    using Filed = std::pair<std::string, std::vector<int>>;
};

TEST_F(LocalCategories, AWorkMovesFromInProgressToCompleteAndStaysThere) {
    EXPECT_THAT(Read(), ElementsAre(Filed{"In Progress", {}}, Filed{"Complete", {}}));

    StorageDataManager storage;
    LocalCategoriesManager works(storage);
    for (const int id : {5000, 100000, 5000}) {
        works.AddInProgress(id);
    }
    // This must remove 5000 from the works in progress although it was added there twice; the
    // later AddInProgress must not bring it back.
    works.AddComplete(5000);
    works.AddComplete(5000);
    works.AddInProgress(5000);
    // A work can be completed without having been in progress.
    works.AddComplete(42);

    EXPECT_THAT(Read(), ElementsAre(Filed{"In Progress", {100000}}, Filed{"Complete", {5000, 42}}));
}

TEST_F(LocalCategories, AStoredRecordOfAnotherShapeKeepsTheWorksOfBothCategories) {
    Categories stored;
    // The order is reversed, the numbers are unusual and there is a category too many. Items stay
    // with the name of their category, the order is restored and "Favourites" is dropped.
    stored.CategoryData = {{7, 3, "Complete", {5000}}, {1, 0, "Favourites", {9}}, {2, 1, "In Progress", {6}}};
    StorageDataManager().Set(Game::Constants::StorageKeys::kMyWorkCategoriesData, stored);

    EXPECT_THAT(Read(), ElementsAre(Filed{"In Progress", {6}}, Filed{"Complete", {5000}}));
}

TEST_F(LocalCategories, EachImportedPatternIsKeptOnceInTheOrderOfImport) {
    {
        // The scope ends the first store before the second is made, so the ids have to come from
        // what was saved.
        StorageDataManager storage;
        LocalCategoriesManager works(storage);
        EXPECT_TRUE(works.GetImportItems().empty());
        // The repeated 100001 keeps its first place and does not move to the end.
        for (const int id : {100001, 100000, 100001}) {
            works.AddImportItem(id);
        }
    }
    StorageDataManager storage;
    EXPECT_THAT(LocalCategoriesManager(storage).GetImportItems(), ElementsAre(100001, 100000));
}

} // namespace
