#include "Varnholt/DataHolder/DataHolderManager.h"

#include "Varnholt/DIContainer/LogMissing.h"

namespace Varnholt::DataHolder {

void DataHolderManager::SetData(const std::shared_ptr<BaseData>& data) {
    const BaseData* record = data.get();
    _allData[typeid(*record)] = data;
    EventUpdateData(data);
}

std::shared_ptr<BaseData> DataHolderManager::Find(std::type_index type) const {
    const auto entry = _allData.find(type);
    if (entry == _allData.end()) {
        DIContainer::LogMissing(type);
        return nullptr;
    }
    return entry->second;
}

} // namespace Varnholt::DataHolder
