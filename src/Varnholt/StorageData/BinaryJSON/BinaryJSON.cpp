#include "Varnholt/StorageData/BinaryJSON/BinaryJSON.h"

#include "Varnholt/StorageData/BinaryJSON/BinaryJSONReader.h"
#include "Varnholt/StorageData/BinaryJSON/BinaryJSONWriter.h"

namespace BinaryJSON {

std::string Write(Source value) {
    BinaryJSONWriter writer;
    writer.Write(value);
    return writer.GetBytes();
}

std::any Read(const TypeInfo& type, std::string_view bytes) {
    std::any value;
    if (!BinaryJSONReader(bytes).Read({&type, type.EmplaceIn(value)})) {
        value.reset();
    }
    return value;
}

} // namespace BinaryJSON
