#pragma once

#include <string_view>

/// The key of each term: ScriptTerms::need_level is "need_level".
namespace ScriptTerms {

#define TERM(name, key) inline constexpr std::string_view name = key;
#include "Scripts/Localization/Terms.inc"
#undef TERM

} // namespace ScriptTerms
