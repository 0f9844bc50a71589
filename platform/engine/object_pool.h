#pragma once
// The engine's generic object pool: hands out stored elements before making new ones, and keeps
// returned elements for reuse up to a maximum.
//
//   - Get(): the most recently stored element when there is one, otherwise a new one from the
//     create callback; then the get callback runs on it.
//   - Release(e): the release callback runs on it; then it is stored when fewer than maxSize are
//     stored, otherwise the destroy callback runs on it.
//   - With collectionCheck on, releasing an element that is already stored throws
//     std::logic_error "Trying to release an object that has already been released to the pool."
//     before any callback runs. Elements are compared with ==.
//   - defaultCapacity only reserves room: nothing is created in advance.
//   - Clear(): the destroy callback on every stored element, then none is stored.
// A maxSize of 0 or less throws std::invalid_argument "Max Size must be greater than 0"; a
// missing create callback throws std::invalid_argument "createFunc".
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class ObjectPool {
public:
    using Callback = std::function<void(const T&)>;

    explicit ObjectPool(std::function<T()> createFunc, Callback actionOnGet = {}, Callback actionOnRelease = {},
                        Callback actionOnDestroy = {}, bool collectionCheck = true, int defaultCapacity = 10,
                        int maxSize = 10000)
        : create_(std::move(createFunc)),
          onGet_(std::move(actionOnGet)),
          onRelease_(std::move(actionOnRelease)),
          onDestroy_(std::move(actionOnDestroy)),
          collectionCheck_(collectionCheck),
          maxSize_(maxSize) {
        if (!create_) throw std::invalid_argument("createFunc");
        if (maxSize <= 0) throw std::invalid_argument("Max Size must be greater than 0");
        stored_.reserve(static_cast<size_t>(std::clamp(defaultCapacity, 0, maxSize)));
    }

    T Get() {
        T element;
        if (stored_.empty()) {
            element = create_();
            ++countAll_;
        } else {
            element = std::move(stored_.back());
            stored_.pop_back();
        }
        if (onGet_) onGet_(element);
        return element;
    }

    void Release(const T& element) {
        if (collectionCheck_ && std::find(stored_.begin(), stored_.end(), element) != stored_.end())
            throw std::logic_error("Trying to release an object that has already been released to the pool.");
        if (onRelease_) onRelease_(element);
        if (static_cast<int>(stored_.size()) < maxSize_) {
            stored_.push_back(element);
        } else {
            --countAll_;
            if (onDestroy_) onDestroy_(element);
        }
    }

    void Clear() {
        auto stored = std::move(stored_);
        stored_.clear();
        countAll_ -= static_cast<int>(stored.size());
        if (onDestroy_)
            for (const T& e : stored) onDestroy_(e);
    }

    // Elements made by the pool and not destroyed by it; those handed out; those stored.
    int CountAll() const { return countAll_; }
    int CountActive() const { return countAll_ - CountInactive(); }
    int CountInactive() const { return static_cast<int>(stored_.size()); }
    int maxSize() const { return maxSize_; }
    bool collectionCheck() const { return collectionCheck_; }

private:
    std::function<T()> create_;
    Callback onGet_, onRelease_, onDestroy_;
    bool collectionCheck_;
    int maxSize_;
    int countAll_ = 0;
    std::vector<T> stored_;
};

}  // namespace engine
