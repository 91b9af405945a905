/*
 * Writes an object as a tag, a field count and then name and value pairs, and reads it back by
 * looking up each stored name among the fields of the target.
 */
#include "Varnholt/StorageData/BinaryJSON/Serializations/ObjectSerialization.h"

#include <algorithm>

namespace BinaryJSON {

namespace {

// A name that the class lacks gives an empty target, so its value is decoded and dropped. The
// const_cast is sound because the object came in as a writable Target.
Target FieldOf(const Target& object, std::string_view name) {
    const auto field = std::ranges::find(object.Type->Fields, name, &FieldInfo::Name);
    if (field == object.Type->Fields.end()) {
        return {};
    }
    return {&field->Type(), const_cast<void*>(field->AddressIn(object.Address))};
}

} // namespace

void ObjectSerialization::Write(BinaryJSONWriter& writer, Source value) const {
    writer.WriteCode(BinaryValue::OBJECT);
    writer.WriteCount(value.Type->Fields.size());
    for (const FieldInfo& field : value.Type->Fields) {
        writer.WriteStringField(field.Name);
        const Source member{&field.Type(), field.AddressIn(value.Address)};
        // A field is stored by its declared class, and std::any has no fields, whatever it holds.
        if (member.Type->IsAny() && static_cast<const std::any*>(member.Address)->has_value()) {
            Write(writer, member);
        } else {
            writer.Write(member);
        }
    }
}

bool ObjectSerialization::Read(BinaryJSONReader& reader, BinaryValue, Target target) const {
    const std::size_t count = reader.ReadCount();
    if (!target.Type) {
        for (std::size_t i = 0; i < count; ++i) {
            reader.SeekString();
            reader.Read({});
        }
        return false;
    }

    RequireKind(target, TypeValue::Object);
    // Fields that the stored object lacks are left with their defaults, not with old values.
    target.Type->Reset(target.Address);
    for (std::size_t i = 0; i < count; ++i) {
        reader.Read(FieldOf(target, reader.ReadStringField()));
    }
    return true;
}

} // namespace BinaryJSON
