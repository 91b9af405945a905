/*
 * Fills the generated parts of the title data into hand-written JSON. Recipes become groups by
 * heading, in the order they are given, and the catalogue and the books share that step but store
 * their ids under different keys. Books then get a preview from their grouped ids.
 */
#include "Content/TitleData.h"

#include <nlohmann/json.hpp>

namespace Content {
namespace {

using Json = nlohmann::ordered_json;

Json GroupByHeading(const std::vector<Recipe>& recipes, const char* idsKey) {
    Json groups = Json::array();
    for (const Recipe& recipe : recipes) {
        const std::string name = recipe.Source.Heading.toStdString();
        if (name.empty()) {
            recipe.Source.Fail("the picture is under no heading");
        }
        // Only the last group is compared, so recipes of one heading must stand together; a
        // heading that returns later opens another group. Headings A, A, B give Ids 1 and 2 with
        // OrderIds 0 and 1.
        if (groups.empty() || groups.back()["Name"] != name) {
            groups.push_back({{"Id", groups.size() + 1}, {"OrderId", groups.size()}, {"Name", name}});
        }
        // The first push turns the missing entry into an array.
        groups.back()[idsKey].push_back(recipe.Id);
    }
    return groups;
}

} // namespace

QByteArray BuildTitleData(const QByteArray& written, const QString& version, const std::vector<Recipe>& catalogue,
                          const std::vector<Recipe>& books) {
    Json data = Json::parse(written.toStdString());
    data["GeneralGameSettings"]["VersionIos"] = version.toStdString();
    data["GeneralGameSettings"]["VersionAndroid"] = version.toStdString();
    data["Categories_New"]["CategoryData"] = GroupByHeading(catalogue, "Items");
    data["BooksList"]["Books"] = GroupByHeading(books, "ImageIds");
    for (Json& book : data["BooksList"]["Books"]) {
        // A group is only made when a recipe goes into it, so there is a first id.
        const int cover = book["ImageIds"].front();
        book["PreviewId"] = cover;
    }
    return QByteArray::fromStdString(data.dump() + "\n");
}

} // namespace Content
