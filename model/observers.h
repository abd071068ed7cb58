#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

// Who is told when a model changes: plain callbacks, each held by the
// Subscription that subscribe() returns; dropping the subscription ends it,
// whichever of the two goes first.
class Observers {
public:
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription &&) noexcept = default;
        Subscription &operator=(Subscription &&other) noexcept
        {
            if (this != &other) {
                end();
                list_ = std::move(other.list_);
                id_ = other.id_;
            }
            return *this;
        }
        Subscription(const Subscription &) = delete;
        Subscription &operator=(const Subscription &) = delete;
        ~Subscription() { end(); }

    private:
        friend class Observers;
        using List = std::map<int, std::function<void()>>;
        Subscription(std::weak_ptr<List> list, int id) : list_(std::move(list)), id_(id) {}
        void end()
        {
            if (auto list = list_.lock())
                list->erase(id_);
            list_.reset();
        }

        std::weak_ptr<List> list_;
        int id_ = 0;
    };

    [[nodiscard]] Subscription subscribe(std::function<void()> changed)
    {
        const int id = next_++;
        (*list_)[id] = std::move(changed);
        return Subscription(list_, id);
    }

    // Calls every callback subscribed now; one may end its own or another's
    // subscription meanwhile.
    void notify() const
    {
        std::vector<std::function<void()>> calls;
        calls.reserve(list_->size());
        for (const auto &[id, call] : *list_)
            calls.push_back(call);
        for (const auto &call : calls)
            call();
    }

private:
    std::shared_ptr<Subscription::List> list_ = std::make_shared<Subscription::List>();
    int next_ = 0;
};
