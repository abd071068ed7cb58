#include "model/observers.h"
#include "model/word_setup.h"

#include <gtest/gtest.h>

#include <optional>

// A subscription tells of every change while it lives, and nothing after;
// either side may go first.
TEST(Observers, ASubscriptionEndsWithItsHolder)
{
    WordSetup words;
    int a = 0, b = 0;
    auto first = words.onChange([&] { ++a; });
    std::optional<Observers::Subscription> second = words.onChange([&] { ++b; });
    words.clickCodeBit(1);
    second.reset();
    words.clickErrorBit(3);
    EXPECT_TRUE(words.acceptError());
    words.clear();
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 1);

    Observers::Subscription outlives;
    {
        Observers observers;
        outlives = observers.subscribe([] {});
    }
}

// A callback that ends its own subscription does not disturb the others.
TEST(Observers, ACallbackMayEndItsOwnSubscription)
{
    Observers observers;
    int calls = 0;
    std::optional<Observers::Subscription> self;
    self = observers.subscribe([&] {
        ++calls;
        self.reset();
    });
    int other = 0;
    auto keep = observers.subscribe([&] { ++other; });
    observers.notify();
    observers.notify();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(other, 2);
}
