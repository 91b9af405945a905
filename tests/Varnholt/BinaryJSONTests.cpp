/*
 * Pins down the binary format byte by byte and checks that reading undoes writing. Expected bytes
 * are written as readable listings, which Bytes turns into data. ExpectStoredAs compares in both
 * directions, and the later tests cover conversions between number types, objects of a different
 * layout and damaged input. In the format, a code byte says what kind of value follows, and
 * numbers have their lowest byte first.
 */
#include "Varnholt/StorageData/BinaryJSON/BinaryJSON.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

using BinaryJSON::Decimal;
using BinaryJSON::Error;
using BinaryJSON::FieldList;
using BinaryJSON::Write;

enum class Way { Guest, Other = 300 };

struct CategoryData {
    int Id = 0;
    int OrderId = 0;
    std::string Name;
    std::vector<int> Items;

    friend bool operator==(const CategoryData&, const CategoryData&) = default;
};

// The order here is the order in the stored bytes, and the names are stored too, so changing
// either changes the data.
void DescribeFields(FieldList<CategoryData>& fields) {
    fields.Add("Id", &CategoryData::Id);
    fields.Add("OrderId", &CategoryData::OrderId);
    fields.Add("Name", &CategoryData::Name);
    fields.Add("Items", &CategoryData::Items);
}

struct Categories {
    std::vector<CategoryData> List;

    friend bool operator==(const Categories&, const Categories&) = default;
};

void DescribeFields(FieldList<Categories>& fields) {
    // The stored name is independent of the member's: List is written as "CategoryData".
    fields.Add("CategoryData", &Categories::List);
}

/// CategoryData as another version of the game might have had it.
struct OtherCategory {
    std::map<Way, std::vector<Way>> Unknown{{Way::Other, {Way::Guest}}};
    std::any Anything = 5;
    std::int64_t OrderId = 7;
    int id = 9;
};

// Shares just OrderId with CategoryData, and with a wider type. "id" differs from "Id" in case,
// which is enough to make it another field.
void DescribeFields(FieldList<OtherCategory>& fields) {
    fields.Add("Unknown", &OtherCategory::Unknown);
    fields.Add("Anything", &OtherCategory::Anything);
    fields.Add("OrderId", &OtherCategory::OrderId);
    fields.Add("id", &OtherCategory::id);
}

// Contains itself, so its data can be nested to any depth.
struct Tree {
    std::vector<Tree> Branches;
};

void DescribeFields(FieldList<Tree>& fields) {
    fields.Add("Branches", &Tree::Branches);
}

/// Hexadecimal bytes, and 'quoted' words for their letters.
std::string Bytes(const std::string& listing) {
    std::string bytes;
    std::istringstream words(listing);
    for (std::string word; words >> word;) {
        // "'Id' 02" gives three bytes: 49, 64 and 02. Words are split at spaces, so a quoted one
        // cannot contain any.
        bytes += word.front() == '\'' ? word.substr(1, word.size() - 2)
                                      : std::string(1, static_cast<char>(std::stoi(word, nullptr, 16)));
    }
    return bytes;
}

template <class T>
T Read(const std::string& listing) {
    return BinaryJSON::Read<T>(Bytes(listing));
}

template <class T>
void ExpectStoredAs(const T& value, const std::string& listing) {
    EXPECT_EQ(Write(value), Bytes(listing)) << listing;
    EXPECT_TRUE(Read<T>(listing) == value) << listing;
}

// The value picks a short code: 255 fits one unsigned byte (02), -200 needs two signed ones (04),
// and 40000 needs two unsigned ones (05). 5000 is 0x1388, hence "88 13".
TEST(BinaryJSON, IntegersTakeTheirNarrowCodes) {
    ExpectStoredAs(1, "02 01");
    ExpectStoredAs(255, "02 FF");
    ExpectStoredAs(-1, "03 FF");
    ExpectStoredAs(-200, "04 38 FF");
    ExpectStoredAs(5000, "04 88 13");
    ExpectStoredAs(40000, "05 40 9C");
    ExpectStoredAs(65536, "06 00 00 01 00");
    ExpectStoredAs(100000, "06 A0 86 01 00");
    // The C++ type matters as well: 5 has code 03 as an int8_t but 02 as an int16_t, and 65536 is
    // 07 as a uint32_t but 06 as an int.
    ExpectStoredAs(std::int8_t{5}, "03 05");
    ExpectStoredAs(std::int16_t{5}, "02 05");
    ExpectStoredAs(std::uint16_t{300}, "05 2C 01");
    ExpectStoredAs(std::uint32_t{65536}, "07 00 00 01 00");
    ExpectStoredAs(std::int64_t{4294967295}, "07 FF FF FF FF");
    // The same number takes eight bytes here, and four as a uint64_t.
    ExpectStoredAs(std::int64_t{2147483648}, "08 00 00 00 80 00 00 00 00");
    ExpectStoredAs(std::uint64_t{65536}, "06 00 00 01 00");
    ExpectStoredAs(std::uint64_t{2147483648}, "07 00 00 00 80");
    ExpectStoredAs(~std::uint64_t{0}, "09 FF FF FF FF FF FF FF FF");
}

TEST(BinaryJSON, EveryOtherKindHasItsExactBytes) {
    ExpectStoredAs(true, "01 01");
    ExpectStoredAs(Way::Guest, "13 02 00");
    ExpectStoredAs(1.5f, "0A 00 00 C0 3F");
    ExpectStoredAs(0.5, "0D 00 00 00 00 00 00 E0 3F");
    // The last part holds the sign in its top bit and the number of decimals in its third byte, so
    // 25 with one decimal and a minus is -2.5.
    ExpectStoredAs(Decimal{25, 0, 0, 0x80010000}, "0B 19 00 00 00 00 00 00 00 00 00 00 00 00 00 01 80");
    // Characters are stored as UTF-8 without a length: two bytes here, three for the euro sign.
    ExpectStoredAs(u'é', "0C C3 A9");
    ExpectStoredAs(u'€', "0C E2 82 AC");
    // An empty optional is the single code 11, and a filled one looks just like its value.
    ExpectStoredAs(std::optional<std::string>(), "11");
    ExpectStoredAs(std::optional<int>(1), "02 01");
    ExpectStoredAs(std::string(), "0E 00 00 00 00");
    ExpectStoredAs(std::string("Complete"), "0E 08 00 00 00 43 6F 6D 70 6C 65 74 65");
    // The length counts bytes, not letters.
    ExpectStoredAs(std::string("é"), "0E 02 00 00 00 C3 A9");
    ExpectStoredAs(std::vector{1, 300}, "10 02 00 00 00 02 01 04 2C 01");
    ExpectStoredAs(std::vector<int>(), "10 00 00 00 00");
    ExpectStoredAs(std::array{true, false}, "10 02 00 00 00 01 01 01 00");
    ExpectStoredAs(std::map<std::string, int>{{"k", 7}}, "12 01 00 00 00 0E 01 00 00 00 6B 02 07");
    // An enum used as a key is a plain four-byte integer, without the code 13 that marks an enum
    // value.
    ExpectStoredAs(std::map<Way, int>{{Way::Guest, 7}}, "12 01 00 00 00 06 00 00 00 00 02 07");
    // An object is 0F, the number of fields, then each name and its value. Names have a length but
    // no code 0E in front.
    ExpectStoredAs(Categories{{{1, 0, "Complete", {5000, 100000}}}},
                   "0F 01 00 00 00 0C 00 00 00 'CategoryData' 10 01 00 00 00 0F 04 00 00 00 02 00 00 00 'Id' 02 01 "
                   "07 00 00 00 'OrderId' 02 00 04 00 00 00 'Name' 0E 08 00 00 00 'Complete' "
                   "05 00 00 00 'Items' 10 02 00 00 00 04 88 13 06 A0 86 01 00");

    // As a key, "é" becomes 3F, a question mark. It cannot be read back as it was, so only writing
    // is checked.
    EXPECT_EQ(Write(std::map<std::string, int>{{"é", 7}}), Bytes("12 01 00 00 00 0E 01 00 00 00 3F 02 07"));
    EXPECT_EQ(Write(std::vector<std::any>{300, {}}), Bytes("10 02 00 00 00 04 2C 01 11"));
    // A number in a field of type std::any is written as an object without fields, unlike the 300
    // in the list before.
    EXPECT_NE(Write(OtherCategory{}).find(Bytes("'Anything' 0F 00 00 00 00")), std::string::npos);
    EXPECT_THROW(Write(char16_t{0xD800}), Error);
}

TEST(BinaryJSON, NumbersConvertToTheClassAskedFor) {
    EXPECT_EQ(Read<std::int64_t>("04 2C 01"), 300);
    EXPECT_EQ(Read<float>("04 2C 01"), 300);
    EXPECT_TRUE(Read<bool>("04 2C 01"));
    EXPECT_EQ(Read<int>("01 07"), 1);
    EXPECT_EQ(Read<int>("0C 41"), 65);
    // Without a requested type the stored code decides: 04 gives an int16_t.
    EXPECT_EQ(std::any_cast<std::int16_t>(Read<std::any>("04 2C 01")), 300);
    // Halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2.
    EXPECT_EQ(BinaryJSON::Read<int>(Write(2.5)), 2);
    EXPECT_EQ(BinaryJSON::Read<int>(Write(3.5f)), 4);
    EXPECT_EQ(BinaryJSON::Read<int>(Write(Decimal{25, 0, 0, 0x80010000})), -2);
    // The result is exactly 0.1, 1 with one decimal, not the longer value that the float really
    // holds.
    EXPECT_EQ(BinaryJSON::Read<Decimal>(Write(0.1f)), (Decimal{1, 0, 0, 0x10000}));

    // 300 is above 255, and a value out of range is refused instead of cut.
    EXPECT_THROW(Read<std::uint8_t>("04 2C 01"), Error);
    EXPECT_THROW(Read<int>("0A 00 00 C0 7F"), Error) << "not a number";
    EXPECT_THROW(Read<float>("0C 41"), Error);
    // Enums and integers do not stand in for each other, in either direction.
    EXPECT_THROW(Read<Way>("02 00"), Error);
    EXPECT_THROW(Read<int>("13 02 00"), Error);
    EXPECT_THROW(Read<int>("0E 00 00 00 00"), Error);
    EXPECT_THROW(Read<int>("11"), Error);
}

TEST(BinaryJSON, AnObjectOfAnotherLayoutIsReadByItsNames) {
    const CategoryData current{1, 2, "Cats", {3}};
    EXPECT_EQ(BinaryJSON::Read<CategoryData>(Write(current)), current);
    // Fields without a counterpart are skipped, and the 64-bit OrderId is converted to int.
    EXPECT_EQ(BinaryJSON::Read<CategoryData>(Write(OtherCategory{})), CategoryData{.OrderId = 7});
    // "id" is not in the data, so it keeps its default of 9.
    EXPECT_EQ(BinaryJSON::Read<OtherCategory>(Write(current)).id, 9);
}

TEST(BinaryJSON, DamagedBytesAreAnError) {
    // Among these are unknown codes, values that end early, lengths beyond the data, broken UTF-8,
    // a decimal with 29 decimals where 28 is the limit, and a byte left over after an empty map.
    for (const char* listing : {"", "00", "14", "06 01 02", "0E FF FF FF FF", "0E 02 00 00 00 41", "0C 80", "0C C3 41",
                                "0B 00 00 00 00 00 00 00 00 00 00 00 00 00 00 1D 00", "12 00 00 00 00 0F"}) {
        EXPECT_THROW(Read<std::any>(listing), Error) << listing;
    }
    // The count promises 2147483647 elements, but just one follows.
    EXPECT_THROW(Read<std::vector<int>>("10 FF FF FF 7F 02 01"), Error);
    EXPECT_THROW((Read<std::array<int, 1>>("10 02 00 00 00 02 01 02 01")), Error);
    EXPECT_THROW((Read<std::map<int, int>>("12 02 00 00 00 02 05 02 01 05 02 01")), Error) << "a repeated key";

    const std::string whole = Write(Categories{{{1, 0, "Complete", {5000}}}});
    // Stops one byte short of the whole, so every possible cut must fail.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(BinaryJSON::Read<Categories>(whole.substr(0, length)), Error) << length;
    }
}

TEST(BinaryJSON, EndlessNestingDoesNotOverflowTheStack) {
    // One level is an object whose list announces one element, and the next level is that element.
    const std::string level = Bytes("0F 01 00 00 00 08 00 00 00 'Branches' 10 01 00 00 00");
    std::string bytes;
    for (int depth = 0; depth < 100'000; ++depth) {
        bytes += level;
    }
    EXPECT_THROW(BinaryJSON::Read<Tree>(bytes), Error);
    // CategoryData has no "Branches", so the nested data goes through the skipping of unknown
    // fields, which needs a limit of its own or a shared one.
    EXPECT_THROW(BinaryJSON::Read<CategoryData>(bytes), Error) << "also while it is being skipped";
}

} // namespace
