#include "Fuzz/Fuzzer.h"
#include "Varnholt/StorageData/BinaryJSON/BinaryJSON.h"

#include <map>

namespace {

enum class Kind : std::int16_t { Plain, Rare = 300 };

/// One field of every kind that the encoding knows.
struct Sample {
    bool Flag = true;
    std::int64_t Large = -5'000'000'000;
    std::uint8_t Small = 7;
    float Ratio = 0.5f;
    double Precise = 1e100;
    BinaryJSON::Decimal Money{};
    std::string Name = "Нить";
    std::array<int, 2> Pair{1, 70000};
    std::map<Kind, std::optional<std::string>> Notes{{Kind::Plain, "a"}, {Kind::Rare, std::nullopt}};
    /// In a list, because a field of the class std::any is stored without its value.
    std::vector<std::any> Anything{5, 2.5};
    std::vector<Sample> Children;
};

void DescribeFields(BinaryJSON::FieldList<Sample>& fields) {
    fields.Add("Flag", &Sample::Flag);
    fields.Add("Large", &Sample::Large);
    fields.Add("Small", &Sample::Small);
    fields.Add("Ratio", &Sample::Ratio);
    fields.Add("Precise", &Sample::Precise);
    fields.Add("Money", &Sample::Money);
    fields.Add("Name", &Sample::Name);
    fields.Add("Pair", &Sample::Pair);
    fields.Add("Notes", &Sample::Notes);
    fields.Add("Anything", &Sample::Anything);
    fields.Add("Children", &Sample::Children);
}

using Table = std::map<std::string, std::vector<int>>;

/// Whatever is read can be stored, and then comes back the same.
template <class T>
void ReadAs(std::string_view bytes) {
    if (const auto value = Fuzz::Accepted<BinaryJSON::Error>([&] { return BinaryJSON::Read<T>(bytes); })) {
        const std::string stored = BinaryJSON::Write(*value);
        Fuzz::Require(BinaryJSON::Write(BinaryJSON::Read<T>(stored)) == stored);
    }
}

/// The first byte of an input picks the class to read it as.
constexpr std::array kReaders{ReadAs<Sample>, ReadAs<Table>,       ReadAs<int>,      ReadAs<bool>,
                              ReadAs<Kind>,   ReadAs<std::string>, ReadAs<std::any>, ReadAs<float>};

} // namespace

std::vector<std::string> Fuzz::Seeds() {
    using BinaryJSON::Write;
    return {'\0' + Write(Sample{.Children = {Sample{}}}),
            '\1' + Write(Table{{"owned", {1, -200, 40000}}, {"", {}}}),
            '\2' + Write(100000),
            '\3' + Write(true),
            '\4' + Write(Kind::Rare),
            '\5' + Write(std::string("text")),
            '\6' + Write(2.5),
            '\7' + Write(2.5f)};
}

void Fuzz::Run(const std::string& input) {
    if (!input.empty()) {
        kReaders[static_cast<unsigned char>(input[0]) % kReaders.size()](std::string_view(input).substr(1));
    }
}
