#pragma once

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <stdexcept>

namespace Backend {

/// Nothing unless the value is a whole number that fits. The library's own conversion would wrap it around.
inline std::optional<int> AsInt(const nlohmann::json& value) {
    const bool fits = value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
                      value.get<double>() <= std::numeric_limits<int>::max();
    return fits ? std::optional(value.get<int>()) : std::nullopt;
}

/// Fills a plain record from a JSON object. A record makes itself readable with `void Read(JsonReader, Record&)`, in
/// the record's own namespace.
class JsonReader {
public:
    /// Throws when the text is malformed or a value is of the wrong kind.
    template <class Record>
    static Record Parse(const std::string& text) {
        Record record;
        Convert(nlohmann::json::parse(text), record);
        return record;
    }

    /// An absent key leaves the field as it is.
    template <class T>
    void Get(const char* key, T& field) const {
        if (const auto value = _object.find(key); value != _object.end() && !value->is_null()) {
            Convert(*value, field);
        }
    }

private:
    explicit JsonReader(const nlohmann::json& object) : _object(object) {}

    static void Require(bool holds, const std::string& expected, const nlohmann::json& value) {
        if (!holds) {
            throw std::invalid_argument("expected " + expected + " in place of this " + value.type_name());
        }
    }

    static void Convert(const nlohmann::json& value, bool& field) { value.get_to(field); }
    static void Convert(const nlohmann::json& value, float& field) { value.get_to(field); }
    static void Convert(const nlohmann::json& value, std::string& field) { value.get_to(field); }

    static void Convert(const nlohmann::json& value, int& field) {
        Require(AsInt(value).has_value(), "a 32-bit integer", value);
        field = value.get<int>();
    }

    template <class T>
    static void Convert(const nlohmann::json& value, std::vector<T>& field) {
        Require(value.is_array(), "an array", value);
        for (const nlohmann::json& element : value) {
            Convert(element, field.emplace_back());
        }
    }

    template <class Record>
    static void Convert(const nlohmann::json& value, Record& field) {
        Require(value.is_object(), "an object", value);
        Read(JsonReader(value), field);
    }

    const nlohmann::json& _object;
};

} // namespace Backend
