/*
 * Turns the rows of a recipe file into recipes: an id, a backdrop, a palette, the subject and any
 * number of props. Faulty words fail with the place of their row, which the recipe keeps for later
 * errors.
 */
#include "Content/Pictures/Recipe.h"

#include <QRegularExpression>

namespace Content {
namespace {

Figure ParseFigure(const Row& row, const QString& word) {
    // Non-ASCII characters, then marks in any order, then an optional hue turn. The marks ^++~40
    // give a flying figure with Scale 1.2 and HueTurn 40.
    static const QRegularExpression form(R"(^([^\x00-\x7f]+)([\^<*+-]*)(?:~(\d+))?$)");
    const QRegularExpressionMatch match = form.match(word);
    if (!match.hasMatch()) {
        row.Fail("'" + word + "' is not an emoji followed by marks");
    }
    const QString marks = match.captured(2);
    return {.Emoji = match.captured(1),
            .IsFlying = marks.contains('^'),
            .IsMirrored = marks.contains('<'),
            .IsTrio = marks.contains('*'),
            .Scale = 1 + 0.1 * static_cast<double>(marks.count('+') - marks.count('-')),
            .HueTurn = match.captured(3).toInt()};
}

Recipe ParseRecipe(const Row& row) {
    if (row.Words.size() < 4) {
        row.Fail("a recipe needs an id, a backdrop, a palette and a subject");
    }
    Recipe recipe{.Source = row,
                  .Id = static_cast<int>(row.Number(row.Words[0])),
                  .Backdrop = row.Words[1],
                  .Palette = row.Words[2],
                  .Subject = ParseFigure(row, row.Words[3])};
    for (const QString& word : row.Words.mid(4)) {
        recipe.Props.push_back(ParseFigure(row, word));
    }
    return recipe;
}

} // namespace

std::vector<Recipe> ReadRecipes(const QString& path) {
    std::vector<Recipe> recipes;
    for (const Row& row : ReadRows(path)) {
        recipes.push_back(ParseRecipe(row));
    }
    return recipes;
}

} // namespace Content
