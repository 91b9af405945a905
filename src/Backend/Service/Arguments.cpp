/*
 * Reads typed values out of a JSON object and rejects the call when one does not fit. Named
 * members are fetched through Member, which turns down a missing or null one, and Require then
 * checks type, range or length. Nested objects come back as further Arguments pointing into the
 * same JSON, and Text returns references into it, so the parsed request must outlive them all.
 */
#include "Backend/Service/Arguments.h"

#include "Backend/Service/CallError.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace Backend {
namespace {

void Require(bool holds, const char* name, std::string_view kind) {
    if (!holds) {
        RejectAsMalformed(fmt::format("{} must be {}", name, kind));
    }
}

const std::string& AsText(const nlohmann::json& value, const char* name) {
    Require(value.is_string(), name, "text");
    const auto& text = value.get_ref<const std::string&>();
    // PostgreSQL cannot store this one character.
    Require(text.find('\0') == std::string::npos, name, "free of NUL characters");
    return text;
}

// Counts the bytes that do not continue a UTF-8 sequence, those not of the form 10xxxxxx. An é is
// stored as C3 A9 and counts once, for its C3.
std::size_t CountCharacters(const std::string& utf8) {
    return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

} // namespace

bool Arguments::Has(const char* name) const {
    const auto member = _object->find(name);
    return member != _object->end() && !member->is_null();
}

bool Arguments::Flag(const char* name) const {
    Require(Member(name).is_boolean(), name, "true or false");
    return Member(name).get<bool>();
}

std::int64_t Arguments::Integer(const char* name) const {
    const auto& value = Member(name);
    Require(value.is_number_integer(), name, "an integer");
    // The parser stores non-negative numbers as unsigned. One above the signed maximum is clamped
    // to it, where a plain conversion could turn 9223372036854775808 negative and slip it under an
    // upper bound.
    if (value.is_number_unsigned()) {
        return std::min<std::uint64_t>(value.get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max());
    }
    return value.get<std::int64_t>();
}

std::int64_t Arguments::Integer(const char* name, std::int64_t least, std::int64_t most) const {
    const std::int64_t value = Integer(name);
    Require(least <= value && value <= most, name, fmt::format("from {} to {}", least, most));
    return value;
}

const std::string& Arguments::Text(const char* name) const {
    return AsText(Member(name), name);
}

const std::string& Arguments::Text(const char* name, std::size_t shortest, std::size_t longest) const {
    const std::string& text = Text(name);
    const std::size_t length = CountCharacters(text);
    Require(shortest <= length && length <= longest, name, fmt::format("{} to {} characters long", shortest, longest));
    return text;
}

std::map<std::string, std::string> Arguments::Texts(const char* name) const {
    const Arguments object = Object(name);
    std::map<std::string, std::string> texts;
    for (const auto& member : object._object->items()) {
        // Values are read directly and not through Member, so a null is rejected here as not being
        // text.
        texts.emplace(member.key(), AsText(member.value(), "each value"));
    }
    return texts;
}

Arguments Arguments::Object(const char* name) const {
    Require(Member(name).is_object(), name, "an object");
    return Arguments(Member(name));
}

std::vector<Arguments> Arguments::Objects(const char* name) const {
    Require(Member(name).is_array(), name, "a list of objects");
    std::vector<Arguments> objects;
    // An empty list passes and gives an empty vector; a caller that needs an element has to check.
    for (const auto& element : Member(name)) {
        Require(element.is_object(), name, "a list of objects");
        objects.emplace_back(element);
    }
    return objects;
}

const nlohmann::json& Arguments::Member(const char* name) const {
    if (!Has(name)) {
        RejectAsMalformed(fmt::format("{} is missing", name));
    }
    return _object->at(name);
}

} // namespace Backend
