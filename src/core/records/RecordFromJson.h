#pragma once
// The reverse of the JSON dump (RecordJson.h): a record from one JSON object with fields by
// their names. A field left out keeps the value of a new record; a name that is no field of the
// record, a reserved field, a value of the wrong type or an array longer than the field is
// refused with std::invalid_argument. Amounts are taken to the nearest single and integers must
// fit their 16 bits; null reads as NaN, as the dump writes a value that is not finite.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "core/text/Numbers.h"

namespace kestrane {

namespace codec {

class JsonReader {
public:
    explicit JsonReader(const nlohmann::json& object) : object_(object) {}

    template <class T>
    void operator()(const char* name, std::size_t, std::size_t, T& value) {
        names_.emplace_back(name);
        const auto it = object_.find(name);
        if (it == object_.end()) return;
        try {
            read(*it, value);
        } catch (const std::exception& e) {
            throw std::invalid_argument(std::string("field ") + name + ": " + e.what());
        }
    }
    void operator()(const char*, std::size_t, std::size_t, Reserved&) {}

    // Refuses a name that is no field the dump writes.
    void checkEveryNameKnown() const {
        for (const auto& item : object_.items())
            if (std::find(names_.begin(), names_.end(), item.key()) == names_.end())
                throw std::invalid_argument("no field named " + item.key());
    }

private:
    static void read(const nlohmann::json& j, std::string& text) { text = j.get<std::string>(); }
    static void read(const nlohmann::json& j, float& value) {
        value = j.is_null() ? std::numeric_limits<float>::quiet_NaN() : toSingle(j.get<double>());
    }
    static void read(const nlohmann::json& j, double& value) {
        value = j.is_null() ? std::numeric_limits<double>::quiet_NaN() : j.get<double>();
    }
    static void read(const nlohmann::json& j, std::int16_t& value) {
        if (!j.is_number_integer()) throw std::invalid_argument("expected a whole number");
        const auto wide = j.get<std::int64_t>();
        if (wide < std::numeric_limits<std::int16_t>::min() || wide > std::numeric_limits<std::int16_t>::max())
            throw std::invalid_argument("expected a number from -32768 to 32767");
        value = static_cast<std::int16_t>(wide);
    }
    template <class T, std::size_t N>
    static void read(const nlohmann::json& j, std::array<T, N>& values) {
        if (!j.is_array() || j.size() > N)
            throw std::invalid_argument("expected an array of at most " + std::to_string(N) + " values");
        for (std::size_t i = 0; i < j.size(); ++i) read(j[i], values[i]);
    }

    const nlohmann::json& object_;
    std::vector<std::string> names_;
};

}  // namespace codec

template <class R>
R recordFromJson(const nlohmann::json& object) {
    if (!object.is_object()) throw std::invalid_argument("a record is a JSON object");
    R record;
    codec::JsonReader reader(object);
    R::fields(reader, record);
    reader.checkEveryNameKnown();
    return record;
}

}  // namespace kestrane
