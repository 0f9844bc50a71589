#pragma once
// Random picks, shuffling and emptiness tests on an indexable list (std::vector, std::deque...).
// The random choices draw from the world's shared generator (engine::Random::Range, lower bound
// included, upper bound excluded), so they advance the same sequence as every other use of it.
//
// Errors reach the caller: RandomItem and RemoveRandom of an empty list throw std::out_of_range
// ("Cannot select a random item from an empty list" / "Cannot remove a random item from an empty
// list"); Swap of an index outside the list throws std::out_of_range.
#include <stdexcept>
#include <utility>

#include "platform/engine/world.h"

namespace Framework {

class IListExtension {
public:
    template <class List>
    static void Swap(List& list, int i, int j) {
        auto a = list.at(Index(i));
        auto b = list.at(Index(j));
        list.at(Index(i)) = std::move(b);
        list.at(Index(j)) = std::move(a);
    }

    // A forward Fisher-Yates shuffle: each index in turn is swapped with one drawn from itself to
    // the end.
    template <class List>
    static void Shuffle(List& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) Swap(list, i, engine::Random::Range(i, count));
    }

    template <class List>
    static auto RandomItem(const List& list) {
        if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
        return list[Index(engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    template <class List>
    static auto RemoveRandom(List& list) {
        if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
        const int index = engine::Random::Range(0, static_cast<int>(list.size()));
        auto item = std::move(list[Index(index)]);
        list.erase(list.begin() + index);
        return item;
    }

    template <class List>
    static bool IsNull(const List* list) { return list == nullptr; }

    template <class List>
    static bool IsEmpty(const List& list) { return list.size() == 0; }

    template <class List>
    static bool IsIndexOutOfList(const List& list, int index) {
        return index < 0 || static_cast<size_t>(index) >= list.size();
    }

    template <class List>
    static bool IsNullOrEmpty(const List* list) { return list == nullptr || list->size() == 0; }

private:
    static size_t Index(int i) {
        if (i < 0) throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
        return static_cast<size_t>(i);
    }
};

}  // namespace Framework
