#pragma once

#include "Content/Pictures/Recipe.h"

namespace Content {

// Completes the hand-written title data with the app's version, and with a category or a book for each heading
// of the recipes.
QByteArray BuildTitleData(const QByteArray& written, const QString& version, const std::vector<Recipe>& catalogue,
                          const std::vector<Recipe>& books);

} // namespace Content
