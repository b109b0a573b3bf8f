#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <functional>
#include <vector>

// A side-bar button's handler in one of the game manager's callback lists. The list holds
// plain functions, so the relay is found again by its type and owner when the button goes.
template <class Item, class... Args>
struct SideBarRelay {
    engine::Ref<Item> item;
    const Item* owner = nullptr;
    void (Item::*handler)(Args...) = nullptr;

    void operator()(Args... args) const
    {
        if (Item* target = item.get()) (target->*handler)(args...);
    }

    static void Subscribe(std::vector<std::function<void(Args...)>>& list, Item& item, void (Item::*handler)(Args...))
    {
        list.push_back(SideBarRelay{engine::Ref<Item>(item), &item, handler});
    }
    static void Unsubscribe(std::vector<std::function<void(Args...)>>& list, const Item& item)
    {
        std::erase_if(list, [&item](const std::function<void(Args...)>& f) {
            const auto* relay = f.template target<SideBarRelay>();
            return relay && relay->owner == &item;
        });
    }
};
