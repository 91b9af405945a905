#pragma once

#include "Engine/Future.h"
#include "Engine/Object.h"

#include <string_view>

namespace Engine {

/// Something to make objects from: a QML file, or a Component that a template gives as a field.
class Template {
public:
    struct Source;

    Template() = default;
    explicit Template(std::shared_ptr<Source> source) : _source(std::move(source)) {}

    /// The file <key>.qml in one of the template folders, or an empty template.
    static Template Find(std::string_view key);

    /// Finds and instantiates in a later frame, unless the scene is unloaded first. An unknown key fails.
    static Future<Object> InstantiateAsync(std::string_view key);

    explicit operator bool() const { return _source != nullptr; }

    /// Without a parent the object goes directly under the scene's root. On return its components are bound, awake
    /// and, if the object is active, enabled. A faulty template throws, naming the file.
    Object Instantiate(const Object& parent = {}) const;

    /// For Engine/Qt.
    const Source* GetSource() const { return _source.get(); }

private:
    std::shared_ptr<Source> _source;
};

} // namespace Engine
