#pragma once

#include "Varnholt/StorageData/BinaryJSON/Descriptions/TypeInfo.h"

#include <any>
#include <string>

namespace Varnholt::StorageData {

/// Values by key that outlive the run.
class IPlayerPrefs {
public:
    virtual ~IPlayerPrefs() = default;

    /// A value that is still in its file is read as that type; one in memory is returned as it is.
    virtual std::any Get(const std::string& key, const BinaryJSON::TypeInfo& type, std::any defaultValue) = 0;
    virtual bool Has(const std::string& key) = 0;
    virtual void Clear() = 0;
    /// Says whether the key existed.
    virtual bool Delete(const std::string& key) = 0;
};

} // namespace Varnholt::StorageData
