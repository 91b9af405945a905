#pragma once

#include "Engine/Localization.h"
#include "Scripts/Localization/ScriptTerms.h"

/// The text of each term in the current language. The caller fills in any arguments:
///     Format(ScriptLocalization::need_level(), 3)
namespace ScriptLocalization {

#define TERM(name, key)                                                                                                \
    inline std::string name() {                                                                                        \
        return Engine::Localization::Translate(ScriptTerms::name);                                                     \
    }
#include "Scripts/Localization/Terms.inc"
#undef TERM

} // namespace ScriptLocalization
