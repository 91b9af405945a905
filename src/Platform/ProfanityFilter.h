#pragma once

#include <string>

/// Judges a text that other players will see, in English and Russian. Its lists are in content/name-filter/.
namespace Platform::ProfanityFilter {

/// True for a listed word, a web or mail address, shouting in capitals, or a heap of punctuation.
bool ObjectsTo(const std::string& text);

} // namespace Platform::ProfanityFilter
