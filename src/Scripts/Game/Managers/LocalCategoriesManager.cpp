/*
 * Keeps the player's two lists of works and the list of imported patterns in the key-value store.
 * The manager holds no copy of its own: a change reads the stored value, edits it in memory and
 * writes the whole back. Reading rebuilds both categories in a fixed order, which lets the adding
 * methods reach them by position.
 */
#include "Scripts/Game/Managers/LocalCategoriesManager.h"

#include "Scripts/Game/Constants/StorageKeys.h"

#include <algorithm>

using Game::ServerSettings::Categories;
using Game::ServerSettings::CategoryData;
namespace Keys = Game::Constants::StorageKeys;

namespace Game::ServerSettings {

void DescribeFields(BinaryJSON::FieldList<CategoryData>& fields) {
    fields.Add("Id", &CategoryData::Id);
    fields.Add("OrderId", &CategoryData::OrderId);
    fields.Add("Name", &CategoryData::Name);
    fields.Add("Items", &CategoryData::Items);
}

void DescribeFields(BinaryJSON::FieldList<Categories>& fields) {
    fields.Add("CategoryData", &Categories::CategoryData);
}

} // namespace Game::ServerSettings

namespace Game::Managers {

namespace {

// Positions in the list that GetCategories builds, used there as Id and OrderId too. The order
// here must match the order of that list, or works would be filed under the wrong category.
enum Index { kInProgressIndex, kCompleteIndex };

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

Categories LocalCategoriesManager::GetCategories() const {
    Categories categories;
    categories.CategoryData = {{kInProgressIndex, kInProgressIndex, kInProgress, {}},
                               {kCompleteIndex, kCompleteIndex, kComplete, {}}};
    // Matched by name, so that a stored record of another shape still gives back the player's works.
    for (CategoryData& stored : _storage.Get<Categories>(Keys::kMyWorkCategoriesData).CategoryData) {
        // A stored category with neither name is left out, and a name that is not stored leaves
        // its list empty. Should a name be stored twice, the later list replaces the earlier one.
        for (CategoryData& category : categories.CategoryData) {
            if (category.Name == stored.Name) {
                category.Items = std::move(stored.Items);
            }
        }
    }
    return categories;
}

void LocalCategoriesManager::AddInProgress(int patternId) {
    Categories categories = GetCategories();
    const bool isFiled = std::ranges::any_of(
        categories.CategoryData, [&](const CategoryData& category) { return Contains(category.Items, patternId); });
    if (!isFiled) {
        categories.CategoryData[kInProgressIndex].Items.push_back(patternId);
        Store(categories);
    }
}

void LocalCategoriesManager::AddComplete(int patternId) {
    Categories categories = GetCategories();
    // Erasing an id that is not there does nothing, so a pattern can be completed without having
    // been filed as in progress. Completing it again leaves both lists as they were.
    std::erase(categories.CategoryData[kInProgressIndex].Items, patternId);
    std::vector<int>& complete = categories.CategoryData[kCompleteIndex].Items;
    if (!Contains(complete, patternId)) {
        complete.push_back(patternId);
    }
    Store(categories);
}

std::vector<int> LocalCategoriesManager::GetImportItems() const {
    return _storage.Get<std::vector<int>>(Keys::kImportItems);
}

void LocalCategoriesManager::AddImportItem(int patternId) {
    std::vector<int> items = GetImportItems();
    if (!Contains(items, patternId)) {
        items.push_back(patternId);
        _storage.Set(Keys::kImportItems, std::move(items));
    }
}

void LocalCategoriesManager::Store(const Categories& categories) {
    _storage.Set(Keys::kMyWorkCategoriesData, categories);
}

} // namespace Game::Managers
