#pragma once
// WeightedList: an ordered list of items with integer weights from which Next draws an item with
// probability weight / total weight, in constant time (an integer alias table, rebuilt after every
// change).
//
// Weights below 1 are raised to 1 (SetWeightToOne) or refused (ThrowExceptionOnAdd:
// std::invalid_argument "Weight cannot be non-positive"). Every change checks its weights before it
// stores anything, so a refused change leaves the list as it was. Weights are 32-bit; totals and
// the table's scaled weights are 64-bit, so no sum can overflow, and a change that would give a
// weight beyond the 32-bit range is refused (std::invalid_argument "Weight cannot be greater than
// 2147483647") whatever the mode. TotalWeight is therefore 64-bit.
// Weights handed to the constructor are stored as they are, untested; a list whose weights differ
// and whose total is below 1 fails every draw with std::out_of_range from the generator.
// Indices outside the list, and Remove / SetWeight / GetWeightOf of an item that is not in it,
// throw std::out_of_range and change nothing. Not thread-safe.
//
//     Framework::WeightedList<std::string> list;
//     list.Add("common", 9);
//     list.Add("rare", 1);
//     std::string drawn = list.Next();
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "src/framework/Helper/TextForm.h"

namespace Framework {

enum class WeightErrorHandlingType { SetWeightToOne = 0, ThrowExceptionOnAdd = 1 };

// An item with its weight, to hand several items at once to a list.
template <class T>
struct WeightedListItem {
    WeightedListItem(T item, int weight) : _item(std::move(item)), _weight(weight) {}
    T _item;
    int _weight;
};

// The generator a list draws from: Next(n) is a uniform integer in [0, n); n below 1 throws
// std::out_of_range.
class IWeightedRandom {
public:
    virtual ~IWeightedRandom() = default;
    virtual int64_t Next(int64_t n) = 0;
};

// A generator of its own, seeded from the world's shared generator (a fixed seed without a world),
// so runs stay deterministic.
class SeededWeightedRandom final : public IWeightedRandom {
public:
    SeededWeightedRandom() {
        engine::World* w = engine::World::CurrentOrNull();
        rng_.seed(w ? w->random()() : 0x5EEDu);
    }
    explicit SeededWeightedRandom(uint64_t seed) : rng_(seed) {}
    int64_t Next(int64_t n) override {
        if (n < 1) throw std::out_of_range("'maxValue' must be greater than zero.");
        return std::uniform_int_distribution<int64_t>(0, n - 1)(rng_);
    }

private:
    std::mt19937_64 rng_;
};


template <class T>
class WeightedList {
public:
    explicit WeightedList(std::shared_ptr<IWeightedRandom> rand = nullptr) : _rand(Generator(std::move(rand))) {}
    WeightedList(const std::vector<WeightedListItem<T>>& listItems, std::shared_ptr<IWeightedRandom> rand = nullptr)
        : _rand(Generator(std::move(rand))) {
        for (const auto& item : listItems) {
            _list.push_back(item._item);
            _weights.push_back(item._weight);
        }
        Recalculate();
    }

    WeightErrorHandlingType BadWeightErrorHandling = WeightErrorHandlingType::SetWeightToOne;

    // ---- Reading ----
    int Count() const { return static_cast<int>(_list.size()); }
    const T& operator[](int index) const { return _list.at(Index(index)); }
    const std::vector<T>& Items() const { return _list; }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }
    int64_t TotalWeight() const { return _totalWeight; }
    int MinWeight() const { return _minWeight; }
    int MaxWeight() const { return _maxWeight; }
    int IndexOf(const T& item) const {
        for (size_t i = 0; i < _list.size(); ++i)
            if (_list[i] == item) return static_cast<int>(i);
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) != -1; }
    int GetWeightAtIndex(int index) const { return _weights.at(Index(index)); }
    int GetWeightOf(const T& item) const { return GetWeightAtIndex(Found(item)); }

    // "WeightedList<String>: TotalWeight:5, Min:2, Max:3, Count:2, {a:2, b:3}"
    std::string ToString() const {
        std::string s = "WeightedList<" + ShortTypeName<T>() + ">: TotalWeight:" +
                        std::to_string(_totalWeight) + ", Min:" + std::to_string(_minWeight) +
                        ", Max:" + std::to_string(_maxWeight) + ", Count:" + std::to_string(Count()) + ", {";
        for (size_t i = 0; i < _list.size(); ++i) {
            if (i > 0) s += ", ";
            s += TextForm(_list[i]) + ":" + std::to_string(_weights[i]);
        }
        return s + "}";
    }

    // ---- Drawing: the default value when empty; one or two numbers from the generator ----
    T Next() {
        if (_list.empty()) return T{};
        const int64_t n = static_cast<int64_t>(_list.size());
        const size_t i = static_cast<size_t>(_rand->Next(n));
        if (_areAllProbabilitiesIdentical) return _list[i];
        const int64_t r = _rand->Next(_totalWeight);
        return r < _probabilities[i] ? _list[i] : _list[static_cast<size_t>(_alias[i])];
    }

    // ---- Changing (each ends with one rebuild) ----
    void Add(T item, int weight) {
        const int fixed = FixWeight(weight);
        _list.push_back(std::move(item));
        _weights.push_back(fixed);
        Recalculate();
    }
    void Add(const std::vector<WeightedListItem<T>>& listItems) {
        std::vector<int> fixed;
        fixed.reserve(listItems.size());
        for (const auto& item : listItems) fixed.push_back(FixWeight(item._weight));
        for (size_t i = 0; i < listItems.size(); ++i) {
            _list.push_back(listItems[i]._item);
            _weights.push_back(fixed[i]);
        }
        Recalculate();
    }
    void Insert(int index, T item, int weight) {
        if (index < 0 || index > Count()) throw std::out_of_range("Index must be within the bounds of the List.");
        const int fixed = FixWeight(weight);
        _list.insert(_list.begin() + index, std::move(item));
        _weights.insert(_weights.begin() + index, fixed);
        Recalculate();
    }
    void RemoveAt(int index) {
        const size_t i = Index(index);
        _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(i));
        _weights.erase(_weights.begin() + static_cast<std::ptrdiff_t>(i));
        Recalculate();
    }
    void Remove(const T& item) { RemoveAt(Found(item)); }
    void Clear() {
        _list.clear();
        _weights.clear();
        Recalculate();
    }
    void SetWeightAtIndex(int index, int newWeight) {
        const size_t i = Index(index);
        _weights[i] = FixWeight(newWeight);
        Recalculate();
    }
    void SetWeight(const T& item, int newWeight) { SetWeightAtIndex(Found(item), newWeight); }
    void AddWeightToAll(int weight) { AddToAll(weight); }
    void SubtractWeightFromAll(int weight) { AddToAll(-static_cast<int64_t>(weight)); }
    void SetWeightOfAll(int weight) {
        if (BadWeightErrorHandling == WeightErrorHandlingType::ThrowExceptionOnAdd && weight <= 0)
            throw std::invalid_argument("Weight cannot be non-positive.");
        const int fixed = FixWeight(weight);
        for (int& w : _weights) w = fixed;
        Recalculate();
    }

private:
    // Adds in 64 bits, so that neither the sum nor the negation of the smallest int overflows.
    void AddToAll(int64_t weight) {
        if (BadWeightErrorHandling == WeightErrorHandlingType::ThrowExceptionOnAdd && weight + _minWeight <= 0)
            throw std::invalid_argument("Subtracting " + std::to_string(-weight) +
                                        " from all items would set weight to non-positive for at least one element.");
        std::vector<int> fixed;
        fixed.reserve(_weights.size());
        for (int w : _weights) fixed.push_back(FixWeight(static_cast<int64_t>(w) + weight));
        _weights = std::move(fixed);
        Recalculate();
    }
    static std::shared_ptr<IWeightedRandom> Generator(std::shared_ptr<IWeightedRandom> rand) {
        return rand ? std::move(rand) : std::make_shared<SeededWeightedRandom>();
    }
    size_t Index(int index) const {
        if (index < 0 || index >= Count())
            throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
        return static_cast<size_t>(index);
    }
    int Found(const T& item) const {
        int i = IndexOf(item);
        if (i < 0) throw std::out_of_range("The item is not in the list.");
        return i;
    }
    int FixWeight(int64_t weight) const {
        if (weight > std::numeric_limits<int>::max())
            throw std::invalid_argument("Weight cannot be greater than " + std::to_string(std::numeric_limits<int>::max()));
        if (weight >= 1) return static_cast<int>(weight);
        if (BadWeightErrorHandling == WeightErrorHandlingType::ThrowExceptionOnAdd)
            throw std::invalid_argument("Weight cannot be non-positive");
        return 1;
    }

    // The alias table, in integers: each entry holds its own share out of _totalWeight and the
    // index that takes the rest.
    void Recalculate() {
        const int64_t n = static_cast<int64_t>(_weights.size());
        _totalWeight = 0;
        _minWeight = 0;
        _maxWeight = 0;
        _areAllProbabilitiesIdentical = false;
        _probabilities.assign(_weights.size(), 0);
        _alias.assign(_weights.size(), 0);
        std::vector<int64_t> scaled;
        scaled.reserve(_weights.size());
        bool first = true;
        for (int w : _weights) {
            if (first) {
                _minWeight = _maxWeight = w;
                first = false;
            } else {
                _minWeight = std::min(_minWeight, w);
                _maxWeight = std::max(_maxWeight, w);
            }
            _totalWeight += w;
            scaled.push_back(static_cast<int64_t>(w) * n);
        }
        if (_minWeight == _maxWeight) {
            _areAllProbabilitiesIdentical = true;
            return;
        }
        std::vector<int> small, large;
        for (int i = 0; i < static_cast<int>(n); ++i)
            (scaled[static_cast<size_t>(i)] < _totalWeight ? small : large).push_back(i);
        while (!small.empty() && !large.empty()) {
            const int l = small.back();
            small.pop_back();
            const int g = large.back();
            large.pop_back();
            const auto li = static_cast<size_t>(l), gi = static_cast<size_t>(g);
            _probabilities[li] = scaled[li];
            _alias[li] = g;
            scaled[gi] = scaled[gi] + scaled[li] - _totalWeight;
            (scaled[gi] < _totalWeight ? small : large).push_back(g);
        }
        while (!large.empty()) {
            _probabilities[static_cast<size_t>(large.back())] = _totalWeight;
            large.pop_back();
        }
    }

    std::vector<T> _list;
    std::vector<int> _weights;
    std::vector<int64_t> _probabilities;
    std::vector<int> _alias;
    std::shared_ptr<IWeightedRandom> _rand;
    int64_t _totalWeight = 0;
    int _minWeight = 0;
    int _maxWeight = 0;
    bool _areAllProbabilitiesIdentical = false;
};

}  // namespace Framework
