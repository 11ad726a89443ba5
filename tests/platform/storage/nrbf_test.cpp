/*
 * Checks the reader and writer of saved records against sample files and the plain values listed
 * in values.json. valuesOf turns a decoded record into JSON, so that one comparison covers its
 * listed fields, also after encoding and decoding it again. Other cases cut, flip or swap bytes
 * and expect either a usable record or nrbf::FormatError.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/saves/driver_data.h"
#include "core/saves/options_data.h"
#include "core/saves/player_data.h"
#include "core/saves/saved_data.h"
#include "platform/storage/base64.h"
#include "platform/storage/nrbf/records.h"
#include "progression/permits/stored_permit_data.h"
#include "support/paths.h"

namespace velmora {
namespace {

using nlohmann::json;

// A file that cannot be opened gives an empty string here, not an error. Binary mode keeps the
// bytes as they are.
std::string sample(const std::string& name) {
    std::ifstream file(test::fixture("saves/" + name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// In the form of values.json.
template <class T>
json valuesOf(const T& value) {
    // Starts as null and becomes an object or an array with its first entry, so an empty list
    // stays null and is not [].
    json result;
    if constexpr (HasFields<T>) {
        forEachField<T>([&](const auto& field) {
            result[std::string(field.name)] = valuesOf(value.*field.member);
        });
    } else if constexpr (std::is_same_v<T, DateTime>) {
        constexpr std::array kKinds{"Unspecified", "Utc", "Local"};
        result = {{"ticks", value.since_year_one.count()},
                  {"kind", kKinds.at(static_cast<int>(value.kind))}};
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        result = {{"ticks", value.count()}};
    } else if constexpr (nrbf::detail::List<T>) {
        for (const auto& item : value) result.push_back(valuesOf(item));
    } else {
        result = value;
    }
    return result;
}

template <class T>
void expectListedValues(const std::string& name) {
    // The name is both the key in values.json and the stem of the file, and need not match the
    // type: OptionsData is listed as "OptionData".
    const json listed = json::parse(sample("values.json")).at(name);
    const T record = nrbf::decode<T>(sample(name + ".dat"));
    EXPECT_EQ(valuesOf(record), listed);
    EXPECT_EQ(valuesOf(nrbf::decode<T>(nrbf::encode(record))), listed);
}

TEST(Nrbf, SampleSavesHoldTheListedValuesAlsoAfterRewriting) {
    expectListedValues<PlayerData>("PlayerData");
    expectListedValues<OptionsData>("OptionData");
    expectListedValues<DriverData>("DriverData");
    expectListedValues<StoredPermitData>("PermitData");
}

TEST(Nrbf, LegacySampleHoldsTheListedValues) {
    EXPECT_EQ(valuesOf(nrbf::decode<SavedData>(base64::decode(sample("CareerDetails.txt")))),
              json::parse(sample("values.json")).at("CareerDetails"));
}

// These two samples have no list with spare capacity, which is all that we write differently.
TEST(Nrbf, WritesTheSameBytesAsAnIndependentFormatter) {
    const std::string choices = sample("DriverData.dat");
    const std::string permits = sample("PermitData.dat");
    EXPECT_EQ(nrbf::encode(nrbf::decode<DriverData>(choices)), choices);
    EXPECT_EQ(nrbf::encode(nrbf::decode<StoredPermitData>(permits)), permits);
}

// Encoded under the name PlayerData, so that decoding it as the real type meets a record with
// other members than it expects.
struct OlderProfile {
    static constexpr std::string_view kSavedName = "PlayerData";

    int availableGems = 12;
    std::vector<int> retired{1, 2};
    std::string cityName = "Torvik";
    VELMORA_FIELDS(OlderProfile, availableGems, retired, cityName);
};

TEST(Nrbf, MembersMayBeReorderedUnknownOrMissing) {
    const auto profile = nrbf::decode<PlayerData>(nrbf::encode(OlderProfile{}));
    EXPECT_EQ(profile.availableGems, 12);
    EXPECT_EQ(profile.cityName, "Torvik");
    // Nothing in the encoded record sets this, so 100 is what PlayerData itself starts with.
    EXPECT_EQ(profile.availableCredits, 100);
}

TEST(Nrbf, AStringMayBeSharedByReference) {
    using namespace std::string_view_literals;
    std::string bytes = sample("PlayerData.dat");
    // The sv suffix keeps the zero bytes, at which a plain character pointer would end. The sample
    // must hold exactly this run: otherwise find gives npos and replace throws.
    const auto city_name = "\x06\x07\0\0\0\x03Nil"sv;
    bytes.replace(bytes.find(city_name), city_name.size(), "\x09\x06\0\0\0"sv);
    const auto profile = nrbf::decode<PlayerData>(bytes);
    EXPECT_EQ(profile.cityName, profile.trainName);
}

TEST(Nrbf, RefusesAnotherRecordType) {
    EXPECT_THROW(nrbf::decode<PlayerData>(sample("OptionData.dat")), nrbf::FormatError);
}

TEST(Nrbf, RefusesHugeLengthsAndEndlessNesting) {
    using namespace std::string_literals;
    const std::string header = "\0\x01\0\0\0\xff\xff\xff\xff\x01\0\0\0\0\0\0\0"s;
    const std::string huge_array = "\x10\x01\0\0\0\xff\xff\xff\x7f\x0e\xff\xff\xff\x7f\x0b"s;
    EXPECT_THROW(nrbf::Message(header + huge_array), nrbf::FormatError);

    std::string nested = header;
    // 200,000 levels of 9 bytes make 1.8 MB, deep enough to exhaust the stack of a reader that
    // recursed without a limit.
    for (int i = 0; i < 200'000; ++i) nested += "\x10\x01\0\0\0\x01\0\0\0"s;
    // The braces matter: with parentheses this statement would declare a variable called nested
    // instead of reading the string.
    EXPECT_THROW(nrbf::Message{nested}, nrbf::FormatError);
}

/// The format has no checksum, so a flip inside a number gives another valid record.
template <class T>
void expectDamageIsSurvived(const std::string& bytes) {
    std::size_t refused = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Every proper prefix, the empty one included, has to be refused.
        EXPECT_THROW(nrbf::decode<T>(bytes.substr(0, i)), nrbf::FormatError) << i;
        for (const int flip : {0x01, 0x40, 0xff}) {
            std::string damaged = bytes;
            damaged[i] = static_cast<char>(damaged[i] ^ flip);
            try {
                nrbf::decode<T>(damaged);
            } catch (const nrbf::FormatError&) {
                // Only FormatError is caught; another exception would leave the function and fail
                // the test.
                ++refused;
            }
        }
    }
    // With three flips a byte, a sample of 1,200 bytes gives 3,600 attempts, of which more than
    // 600 must be refused.
    EXPECT_GT(refused, bytes.size() / 2);
}

TEST(Nrbf, TruncationsAndByteFlipsGiveErrorsAndNothingWorse) {
    expectDamageIsSurvived<PlayerData>(sample("PlayerData.dat"));
    expectDamageIsSurvived<OptionsData>(sample("OptionData.dat"));
    expectDamageIsSurvived<DriverData>(sample("DriverData.dat"));
    expectDamageIsSurvived<StoredPermitData>(sample("PermitData.dat"));
    expectDamageIsSurvived<SavedData>(base64::decode(sample("CareerDetails.txt")));
}

}  // namespace
}  // namespace velmora
