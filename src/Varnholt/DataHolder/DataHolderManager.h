#pragma once

#include "Engine/Event.h"
#include "Varnholt/DataHolder/BaseData.h"

#include <typeindex>
#include <unordered_map>

namespace Varnholt::DataHolder {

/// Keeps one record of each class in memory, for one run.
class DataHolderManager {
public:
    /// Raised after every SetData, with the record just stored.
    Engine::Event<const std::shared_ptr<BaseData>&> EventUpdateData;

    /// Replaces the record of the same run-time class.
    void SetData(const std::shared_ptr<BaseData>& data);

    /// The record of exactly this class. When there is none, logs a line and gives null.
    template <class T>
    std::shared_ptr<T> GetData() const {
        return std::static_pointer_cast<T>(Find(typeid(T)));
    }

private:
    std::shared_ptr<BaseData> Find(std::type_index type) const;

    std::unordered_map<std::type_index, std::shared_ptr<BaseData>> _allData;
};

} // namespace Varnholt::DataHolder
