#pragma once

#include "core/ServerBitArray.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace game {

// Typed reads of the fields of a JSON document (the development server's
// sample player, read by the server and by the client): the first fault is
// kept, and every read after it gives its type's zero, so that a reader can
// read a whole document and then look at `fault` once.
class JsonFieldReader {
public:
    using Json = nlohmann::json;

    // The value under `key`; a fault when `object` is no object or lacks it.
    const Json* At(const Json& object, const char* key)
    {
        if (fault) return nullptr;
        if (!object.is_object() || !object.contains(key)) {
            Fail(std::string("missing \"") + key + "\"");
            return nullptr;
        }
        return &object.at(key);
    }

    // A whole number that fits T.
    template <class T>
    T Number(const Json& object, const char* key)
    {
        const Json* value = At(object, key);
        if (value == nullptr) return T{};
        if (!value->is_number_integer()) {
            Fail(std::string("\"") + key + "\" is not a whole number");
            return T{};
        }
        if (value->is_number_unsigned()) {
            const auto number = value->get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return OutOfRange<T>(key);
            return static_cast<T>(number);
        }
        const auto number = value->get<std::int64_t>();
        if (number < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            (number > 0 && static_cast<std::uint64_t>(number) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
            return OutOfRange<T>(key);
        return static_cast<T>(number);
    }

    std::string Text(const Json& object, const char* key)
    {
        const Json* value = At(object, key);
        if (value == nullptr) return {};
        if (!value->is_string()) {
            Fail(std::string("\"") + key + "\" is not a text");
            return {};
        }
        return value->get<std::string>();
    }

    bool Flag(const Json& object, const char* key)
    {
        const Json* value = At(object, key);
        if (value == nullptr) return false;
        if (!value->is_boolean()) {
            Fail(std::string("\"") + key + "\" is not true or false");
            return false;
        }
        return value->get<bool>();
    }

    // A list of bit numbers, 0 to 65535; `what` names it in a fault.
    ServerBitArray Bits(const Json& list, const char* what)
    {
        ServerBitArray bits;
        if (fault) return bits;
        if (!list.is_array()) {
            Fail(std::string("\"") + what + "\" is not a list");
            return bits;
        }
        for (const Json& bit : list) {
            if (!bit.is_number_integer() || bit.get<std::int64_t>() < 0 || bit.get<std::int64_t>() > 65535) {
                Fail(std::string("\"") + what + "\" holds something other than a bit number");
                return bits;
            }
            bits.SetBit(static_cast<int>(bit.get<std::int64_t>()), true);
        }
        return bits;
    }
    ServerBitArray Bits(const Json& object, const char* key, const char* what)
    {
        const Json* list = At(object, key);
        return list ? Bits(*list, what) : ServerBitArray{};
    }

    // Three lists of bits.
    std::array<ServerBitArray, 3> Stars(const Json& object, const char* key)
    {
        std::array<ServerBitArray, 3> stars;
        const Json* lists = At(object, key);
        if (lists == nullptr) return stars;
        if (!lists->is_array() || lists->size() != 3) {
            Fail(std::string("\"") + key + "\" is not three lists");
            return stars;
        }
        for (std::size_t n = 0; n < 3; ++n) stars[n] = Bits((*lists)[n], key);
        return stars;
    }

    // Calls `each` for every object of the list under `key`, until a fault.
    template <class Each>
    void Objects(const Json& object, const char* key, Each each)
    {
        const Json* list = At(object, key);
        if (list == nullptr) return;
        if (!list->is_array()) {
            Fail(std::string("\"") + key + "\" is not a list");
            return;
        }
        for (const Json& item : *list) {
            if (fault) return;
            if (!item.is_object()) {
                Fail(std::string("\"") + key + "\" holds something other than an object");
                return;
            }
            each(item);
        }
    }

    // Records a fault of the caller's own checks (the first one stays).
    void Fail(std::string why)
    {
        if (!fault) fault = std::move(why);
    }

    std::optional<std::string> fault;

private:
    template <class T>
    T OutOfRange(const char* key)
    {
        Fail(std::string("\"") + key + "\" is out of range");
        return T{};
    }
};

} // namespace game
