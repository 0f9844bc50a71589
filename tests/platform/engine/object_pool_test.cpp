// The engine's generic object pool: reuse order, the maximum size, collection checks.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/object_pool.h"

namespace {

// The callbacks made in Make capture this, so the journal must outlive its pools and stay where it
// is; the tests declare it first. Elements are numbered 1, 2, 3 from made, and two pools made from
// one journal share that count.
struct PoolJournal {
    std::vector<std::string> calls;
    int made = 0;
    engine::ObjectPool<int> Make(bool checks, int max) {
        return engine::ObjectPool<int>(
            [this] { calls.push_back("create " + std::to_string(++made)); return made; },
            [this](const int& e) { calls.push_back("get " + std::to_string(e)); },
            [this](const int& e) { calls.push_back("release " + std::to_string(e)); },
            [this](const int& e) { calls.push_back("destroy " + std::to_string(e)); }, checks, 10, max);
    }
};

TEST(ObjectPool, HandsOutTheLastStoredElementBeforeMakingANewOne) {
    PoolJournal j;
    auto pool = j.Make(true, 10);
    int a = pool.Get();
    int b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    // b was stored last, so it comes back first, and the call list shows no third create.
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.CountAll(), 2);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(j.calls, (std::vector<std::string>{"create 1", "get 1", "create 2", "get 2", "release 1", "release 2",
                                                 "get 2"}));
}

TEST(ObjectPool, AnElementReturnedBeyondTheMaximumIsDestroyed) {
    PoolJournal j;
    auto pool = j.Make(false, 2);
    int a = pool.Get(), b = pool.Get(), c = pool.Get();
    pool.Release(a);
    pool.Release(b);
    j.calls.clear();
    pool.Release(c);
    // Two elements already fill the pool, so the third still gets its release callback and is then
    // destroyed, which brings CountAll from 3 down to 2.
    EXPECT_EQ(j.calls, (std::vector<std::string>{"release 3", "destroy 3"}));
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(pool.CountAll(), 2);
}

TEST(ObjectPool, WithCollectionChecksASecondReturnThrowsBeforeAnyCallback) {
    PoolJournal j;
    auto pool = j.Make(true, 10);
    int a = pool.Get();
    pool.Release(a);
    j.calls.clear();
    EXPECT_THROW(pool.Release(a), std::logic_error);
    EXPECT_TRUE(j.calls.empty());
    EXPECT_EQ(pool.CountInactive(), 1);

    auto unchecked = j.Make(false, 10);
    int b = unchecked.Get();
    unchecked.Release(b);
    // Without checks, a second return of the same element is accepted silently, so the caller has
    // to prevent it.
    EXPECT_NO_THROW(unchecked.Release(b));
}

TEST(ObjectPool, RefusesAMaximumBelowOneAndClearDestroysWhatIsStored) {
    PoolJournal j;
    // The maximum is tested on construction, before any element is made.
    EXPECT_THROW(j.Make(true, 0), std::invalid_argument);
    auto pool = j.Make(true, 5);
    int a = pool.Get();
    pool.Release(a);
    j.calls.clear();
    pool.Clear();
    EXPECT_EQ(j.calls, (std::vector<std::string>{"destroy 1"}));
    EXPECT_EQ(pool.CountAll(), 0);
}

}  // namespace
