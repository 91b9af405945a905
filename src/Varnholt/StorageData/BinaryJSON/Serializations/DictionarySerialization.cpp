/*
 * Writes a dictionary as a tag, a count, one tag for the keys, and then pairs of a bare key and a
 * tagged value. Reading takes the parts in the same order and converts number keys to the key
 * class of the target.
 */
#include "Varnholt/StorageData/BinaryJSON/Serializations/DictionarySerialization.h"

namespace BinaryJSON {

namespace {

/// One question mark stands for each character outside ASCII.
std::string ToAscii(std::string_view utf8) {
    std::string ascii;
    for (const char byte : utf8) {
        // In UTF-8 the bytes after a character's first have the top bits 10. For C3 A9 the first
        // byte gives the question mark and A9 is skipped, so one character gives one mark.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) {
            ascii += (byte & 0x80) != 0 ? '?' : byte;
        }
    }
    return ascii;
}

void WriteKey(BinaryJSONWriter& writer, Source key) {
    if (key.Type->Kind == TypeValue::String) {
        writer.WriteString(ToAscii(*static_cast<const std::string*>(key.Address)));
    } else {
        // Not narrowed as other numbers are, because the single key tag has to fit all the keys.
        writer.WritePayload(LoadPrimitive(key.Type->Code, key.Address));
    }
}

void ReadKey(BinaryJSONReader& reader, BinaryValue code, Target key) {
    if (key.Type && (code == BinaryValue::STRING) != (key.Type->Kind == TypeValue::String)) {
        throw Error("The stored keys are of another kind than the ones asked for");
    }
    if (code == BinaryValue::STRING) {
        const std::string_view text = reader.ReadString();
        if (key.Type) {
            *static_cast<std::string*>(key.Address) = ToAscii(text);
        }
    } else {
        // Read even when the key is dropped, to get past its bytes.
        const Primitive number = reader.ReadPayload(code);
        if (key.Type) {
            StorePrimitive(ConvertPrimitive(number, key.Type->Code), key.Address);
        }
    }
}

} // namespace

void DictionarySerialization::Write(BinaryJSONWriter& writer, Source value) const {
    writer.WriteCode(BinaryValue::DICTIONARY);
    writer.WriteCount(value.Type->Count(value.Address));
    writer.WriteCode(value.Type->Code);
    value.Type->ForEach(value.Address, [&](Source key, Source entry) {
        WriteKey(writer, key);
        writer.Write(entry);
    });
}

bool DictionarySerialization::Read(BinaryJSONReader& reader, BinaryValue, Target target) const {
    const std::size_t count = reader.ReadCount();
    const BinaryValue keyCode = reader.ReadCode();
    // Without a known key tag the length of a key is unknown, so the entries could not even be
    // skipped.
    if (!IsPrimitive(keyCode) && keyCode != BinaryValue::STRING) {
        throw Error("do not support type");
    }

    const auto readEntry = [&](Target key, Target entry) {
        ReadKey(reader, keyCode, key);
        reader.Read(entry);
    };
    // A target of another kind is no error here: the entries are consumed, the target stays as it
    // was, and the result is false.
    if (!target.Type || target.Type->Kind != TypeValue::Dictionary) {
        for (std::size_t i = 0; i < count; ++i) {
            readEntry({}, {});
        }
        return false;
    }

    target.Type->Reset(target.Address);
    for (std::size_t i = 0; i < count; ++i) {
        target.Type->Add(target.Address, i, readEntry);
    }
    return true;
}

} // namespace BinaryJSON
