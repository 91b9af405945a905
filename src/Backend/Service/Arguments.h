#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Backend {

/// A view of a JSON object that a client sent. A member that is missing or of the wrong kind ends the call as
/// malformed. A null member counts as missing.
class Arguments {
public:
    explicit Arguments(const nlohmann::json& object) : _object(&object) {}

    bool Has(const char* name) const;

    bool Flag(const char* name) const;
    std::int64_t Integer(const char* name) const;
    std::int64_t Integer(const char* name, std::int64_t least, std::int64_t most) const;
    const std::string& Text(const char* name) const;
    /// The length is counted in characters, not bytes.
    const std::string& Text(const char* name, std::size_t shortest, std::size_t longest) const;
    std::map<std::string, std::string> Texts(const char* name) const;
    Arguments Object(const char* name) const;
    std::vector<Arguments> Objects(const char* name) const;

private:
    const nlohmann::json& Member(const char* name) const;

    const nlohmann::json* _object;
};

} // namespace Backend
