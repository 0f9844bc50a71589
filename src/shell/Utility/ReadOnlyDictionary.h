#pragma once
// ReadOnlyDictionary: a dictionary shown for reading only. Reads go to the wrapped dictionary, so
// its owner's changes show at once; every change throws std::logic_error "This dictionary is
// read-only" and leaves the dictionary untouched. The wrapped dictionary is shared with its owner
// and never replaced; a missing one throws std::invalid_argument "dictionary" at construction.
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

template <class TKey, class TValue, class Dictionary = std::map<TKey, TValue>>
class ReadOnlyDictionary {
public:
    using value_type = std::pair<const TKey, TValue>;
    using const_iterator = typename Dictionary::const_iterator;

    explicit ReadOnlyDictionary(std::shared_ptr<const Dictionary> dictionary) : _dictionary(std::move(dictionary)) {
        if (!_dictionary) throw std::invalid_argument("dictionary");
    }

    // ---- Reading ----
    // The value of a key; std::out_of_range for a key that is not there.
    const TValue& operator[](const TKey& key) const { return _dictionary->at(key); }
    bool ContainsKey(const TKey& key) const { return _dictionary->find(key) != _dictionary->end(); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = _dictionary->find(key);
        if (it == _dictionary->end()) {
            value = TValue{};
            return false;
        }
        value = it->second;
        return true;
    }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& [k, v] : *_dictionary) keys.push_back(k);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const auto& [k, v] : *_dictionary) values.push_back(v);
        return values;
    }
    bool Contains(const std::pair<TKey, TValue>& item) const {
        auto it = _dictionary->find(item.first);
        return it != _dictionary->end() && it->second == item.second;
    }
    // The pairs into array from arrayIndex on; std::out_of_range when they do not fit.
    void CopyTo(std::vector<std::pair<TKey, TValue>>& array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) + _dictionary->size() > array.size())
            throw std::out_of_range("arrayIndex");
        size_t i = static_cast<size_t>(arrayIndex);
        for (const auto& [k, v] : *_dictionary) array[i++] = {k, v};
    }
    int Count() const { return static_cast<int>(_dictionary->size()); }
    bool IsReadOnly() const { return true; }
    const_iterator begin() const { return _dictionary->begin(); }
    const_iterator end() const { return _dictionary->end(); }

    // ---- Changes: all refused ----
    [[noreturn]] void Add(const TKey&, const TValue&) { ReadOnly(); }
    [[noreturn]] void Add(const std::pair<TKey, TValue>&) { ReadOnly(); }
    [[noreturn]] bool Remove(const TKey&) { ReadOnly(); }
    [[noreturn]] bool Remove(const std::pair<TKey, TValue>&) { ReadOnly(); }
    // The indexer's set.
    [[noreturn]] void Set(const TKey&, const TValue&) { ReadOnly(); }
    [[noreturn]] void Clear() { ReadOnly(); }

private:
    [[noreturn]] static void ReadOnly() { throw std::logic_error("This dictionary is read-only"); }
    std::shared_ptr<const Dictionary> _dictionary;
};
