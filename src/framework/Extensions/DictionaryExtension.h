#pragma once
// Reverse look-ups in a map: the keys that hold a value. Works on any map-like range of
// (key, value) pairs (std::map, std::unordered_map, a vector of pairs...), walked in its own
// enumeration order; values are compared with their own ==.
#include <vector>

namespace Framework {

class DictionaryExtension {
public:
    // The key of the first pair holding `value`; false with `key` at its default when none does.
    template <class Map, class K, class V>
    static bool TryGetKeyByValue(const Map& dictionary, const V& value, K& key) {
        for (const auto& [k, v] : dictionary)
            if (v == value) {
                key = k;
                return true;
            }
        key = K{};
        return false;
    }

    // The keys of every pair holding `value`, in enumeration order.
    template <class Map, class V>
    static auto GetKeysByValue(const Map& dictionary, const V& value) {
        std::vector<typename Map::key_type> keys;
        for (const auto& [k, v] : dictionary)
            if (v == value) keys.push_back(k);
        return keys;
    }

    // A missing map or one without pairs.
    template <class Map>
    static bool IsNullOrEmpty(const Map* dictionary) {
        return dictionary == nullptr || dictionary->empty();
    }
};

}  // namespace Framework
