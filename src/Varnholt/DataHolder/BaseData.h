#pragma once

namespace Varnholt::DataHolder {

/// The base of every record that DataHolderManager keeps.
struct BaseData {
    virtual ~BaseData() = default;
};

} // namespace Varnholt::DataHolder
