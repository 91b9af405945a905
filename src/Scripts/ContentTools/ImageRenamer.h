#pragma once

#include <string>

namespace Game::ContentTools::ImageRenamer {

/// Numbers the folder's pictures from the first mystery id on, in the order of their names. It never replaces a file:
/// a picture whose new name is taken is logged and left. Returns false when anything failed.
bool RenameImages(const std::string& folder);

} // namespace Game::ContentTools::ImageRenamer
