#pragma once

#include "Scripts/Game/ServerSettings/TitleRecords.h"
#include "Varnholt/StorageData/StorageDataManager.h"

namespace Game::ServerSettings {

/// Lets the key-value store hold the categories.
void DescribeFields(BinaryJSON::FieldList<CategoryData>& fields);
void DescribeFields(BinaryJSON::FieldList<Categories>& fields);

} // namespace Game::ServerSettings

namespace Game::Managers {

/// Sorts the player's works into two categories that live on this device only, and remembers which patterns were made
/// from photos. Every change is stored at once, so a second manager on the same store sees it.
class LocalCategoriesManager {
public:
    static constexpr char kInProgress[] = "In Progress";
    static constexpr char kComplete[] = "Complete";

    explicit LocalCategoriesManager(Varnholt::StorageData::StorageDataManager& storage) : _storage(storage) {}

    /// "In Progress" and then "Complete", each with its pattern ids in the order they were added.
    ServerSettings::Categories GetCategories() const;

    /// Files a started pattern under "In Progress", unless it is there already or complete.
    void AddInProgress(int patternId);

    /// Moves the pattern to "Complete" for good.
    void AddComplete(int patternId);

    std::vector<int> GetImportItems() const;

    /// Each pattern is kept once.
    void AddImportItem(int patternId);

private:
    void Store(const ServerSettings::Categories& categories);

    Varnholt::StorageData::StorageDataManager& _storage;
};

} // namespace Game::Managers
