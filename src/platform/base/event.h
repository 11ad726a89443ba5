#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/ref.h"

namespace velmora {

/// A multicast notice. Handlers run in the order added; one whose owner is gone, or that was
/// removed earlier in the same call, is skipped, and one added during a call waits for the next.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    /// A handler that lives until `owner` is destroyed or removed.
    void add(const Entity* owner, Function function) {
        std::erase_if(handlers, [](const auto& handler) { return !handler->live(); });
        handlers.push_back(std::make_shared<Handler>(
            Handler{.owner = owner, .owned = owner != nullptr, .function = std::move(function)}));
    }

    template <class Owner, class Class, class... Parameters>
    void add(Owner* owner, void (Class::*method)(Parameters...)) {
        add(owner, [owner, method](Args... arguments) { (owner->*method)(arguments...); });
    }

    /// A handler that lives until the event is cleared.
    void add(Function function) { add(nullptr, std::move(function)); }

    /// Removes every handler of `owner`.
    void remove(const Entity* owner) {
        for (const auto& handler : handlers) handler->removed |= handler->owner.get() == owner;
    }

    void clear() {
        for (const auto& handler : handlers) handler->removed = true;
        handlers.clear();
    }

    bool empty() const {
        return std::ranges::none_of(handlers, [](const auto& handler) { return handler->live(); });
    }

    void operator()(Args... arguments) const {
        for (const auto snapshot = handlers; const auto& handler : snapshot) {
            if (handler->live()) handler->function(arguments...);
        }
    }

private:
    struct Handler {
        Ref<const Entity> owner;
        bool owned = false;
        bool removed = false;
        Function function;

        bool live() const { return !removed && (!owned || owner); }
    };

    std::vector<std::shared_ptr<Handler>> handlers;
};

}  // namespace velmora
