/*
 * Tests recordFromJson against recordJson. A dump read back must encode to the same bytes as the
 * record it came from. Fields missing from the JSON keep a new record's values. Input that no
 * field can hold raises std::invalid_argument, and the message starts with the field's name and
 * the reason. FillEveryField is the visitor handed to R::fields; its overloads, chosen by field
 * type, give each field a different value. A field lost or swapped in the round trip therefore
 * shows up in the bytes.
 */
#include <gtest/gtest.h>

#include "core/records/RecordCodec.h"
#include "core/records/RecordFileKinds.h"
#include "core/records/RecordFromJson.h"
#include "core/records/RecordJson.h"

using namespace kestrane;

namespace {

// Gives every field a value of its own: texts to their full width (with a Windows-1252 letter),
// amounts of up to seven digits, whole numbers and date values that differ field by field.
class FillEveryField {
public:
    // One counter runs over all fields, so no two fields match. With width 20 the text is "é1"
    // followed by 18 'x'. That is 21 UTF-8 bytes and 20 Windows-1252 characters, which fills the
    // field exactly.
    void operator()(const char*, std::size_t, std::size_t width, std::string& text) {
        text = "\u00e9" + std::to_string(++n_);
        text.resize(width + 1, 'x');  // the two-byte letter is one character of the field
    }
    // Reserved fields get no value and keep what a new record holds.
    void operator()(const char*, std::size_t, std::size_t, Reserved&) {}
    // With n_ at 1 this is -998.75. Values built from multiples of 1.25 are exact in a float, so
    // their JSON text reads back to the same bits.
    void operator()(const char*, std::size_t, std::size_t, float& value) { value = static_cast<float>(++n_) * 1.25f - 1000.f; }
    void operator()(const char*, std::size_t, std::size_t, std::int16_t& value) { value = static_cast<std::int16_t>(-++n_); }
    // Date-like doubles, 40001 upward, each differing by field.
    void operator()(const char*, std::size_t, std::size_t, double& value) { value = 40000 + ++n_; }
    // Each array slot takes its own counter value through the matching scalar overload.
    template <class T, std::size_t N>
    void operator()(const char* name, std::size_t offset, std::size_t width, std::array<T, N>& values) {
        for (auto& v : values) (*this)(name, offset, width, v);
    }

private:
    int n_ = 0;
};

}  // namespace

// std::apply unpacks kRecordFileKinds into a fold, so the lambda body runs once for each record
// kind in that tuple. Comparing encoded bytes, rather than records, also catches reserved and
// padding bytes.
TEST(RecordFromJson, EveryRecordReadsBackFromItsDumpByteForByte) {
    std::apply(
        [](const auto&... kind) {
            ([&] {
                using R = typename std::decay_t<decltype(kind)>::Record;
                R record;
                FillEveryField fill;
                R::fields(fill, record);
                const std::string dump = recordJson(record);
                EXPECT_EQ(encodeRecord(recordFromJson<R>(nlohmann::json::parse(dump))), encodeRecord(record)) << dump;
            }(), ...);
        },
        kRecordFileKinds);
}

// A short array fills only its leading slots. Here ChargeAmount[0] and [1] are set and the other
// five stay zero, like the default record's.
TEST(RecordFromJson, FieldsLeftOutKeepTheValuesOfANewRecord) {
    const auto p = recordFromJson<PropertyRecord>(nlohmann::json::parse(R"({"PropertyId":"A1","ChargeAmount":[0,12.3]})"));
    PropertyRecord expected;
    expected.PropertyId = "A1";
    expected.ChargeAmount[1] = 12.3f;
    EXPECT_EQ(encodeRecord(p), encodeRecord(expected));
}

// Only the start of each message is checked, so any parser text after "field X: " may vary. Names
// match case-sensitively: "PropertyID" is refused. The reserved SpareBlock cannot be set by name.
// ChargeAmount holds at most 7 values. MessageMode must be a whole number that fits in 16 signed
// bits.
TEST(RecordFromJson, RefusesWhatNoFieldCanHold) {
    struct Case {
        const char* json;
        const char* why;
    };
    const Case cases[] = {
        {R"({"PropertyID":"A1"})", "no field named PropertyID"},
        {R"({"SpareBlock":"x"})", "no field named SpareBlock"},
        {R"({"PropertyName":5})", "field PropertyName: "},
        {R"({"ChargeAmount":"12"})", "field ChargeAmount: expected an array of at most 7 values"},
        {R"({"ChargeAmount":[0,1,2,3,4,5,6,7]})", "field ChargeAmount: expected an array of at most 7 values"},
        {R"({"ChargeAmount":[0,"1"]})", "field ChargeAmount: "},
        {R"({"MessageMode":40000})", "field MessageMode: expected a number from -32768 to 32767"},
        {R"({"MessageMode":1.5})", "field MessageMode: expected a whole number"},
        {R"(["A1"])", "a record is a JSON object"},
    };
    for (const auto& c : cases) {
        try {
            recordFromJson<PropertyRecord>(nlohmann::json::parse(c.json));
            // Reaching this line means the input was accepted, which counts as a failure.
            ADD_FAILURE() << c.json << " was taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(c.why)) << c.json << ": " << e.what();
        }
    }
}
