#pragma once
// A list of view callbacks. Views subscribe to follow state that the model changes; the
// model's own reactions go through the event handlers, never through here.
#include <functional>
#include <utility>
#include <vector>

namespace kestrane::forms {

template <class... Args>
class Observers {
public:
    using Callback = std::function<void(Args...)>;

    // Returns an id for remove().
    int add(Callback callback) {
        list_.emplace_back(++lastId_, std::move(callback));
        return lastId_;
    }

    void remove(int id) { std::erase_if(list_, [id](const auto& entry) { return entry.first == id; }); }

    // Works on a copy, so that a callback may subscribe or unsubscribe while being called.
    void notify(Args... args) const {
        if (list_.empty()) return;
        const auto copy = list_;
        for (const auto& entry : copy) entry.second(args...);
    }

private:
    std::vector<std::pair<int, Callback>> list_;
    int lastId_ = 0;
};

}  // namespace kestrane::forms
