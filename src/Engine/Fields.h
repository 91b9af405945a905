#pragma once

#include "Engine/Value.h"

namespace Engine {

/// The properties of one Attach in a template. See Value::As for the types that can be read.
class Fields {
public:
    virtual ~Fields() = default;

    /// A field that is missing, null or of another kind fails the load.
    template <class T>
    void Get(const char* name, T& out) const {
        if (!GetOptional(name, out)) {
            Fail(name, "is not filled");
        }
    }

    /// Leaves out as it is and returns false when the field is missing or null.
    template <class T>
    bool GetOptional(const char* name, T& out) const {
        const Value value = Read(name);
        if (value.IsEmpty()) {
            return false;
        }
        try {
            out = value.As<T>();
        } catch (const std::exception& error) {
            Fail(name, error.what());
        }
        return true;
    }

private:
    virtual Value Read(const char* name) const = 0;
    [[noreturn]] virtual void Fail(const char* name, const char* problem) const = 0;
};

} // namespace Engine
