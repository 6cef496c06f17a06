#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "platform/Object.h"
#include "platform/Strings.h"

namespace platform {

/// Makes the subclasses of `Base` from names put together at run time.
template <class Base>
class Factory {
public:
    using Maker = std::function<Ref<Base>()>;

    Factory(std::initializer_list<std::pair<const std::string, Maker>> makers = {})
        : makers_(makers) {}

    /// The maker of a class whose constructor takes nothing.
    template <class Derived>
    static Ref<Base> of() {
        return make<Derived>();
    }

    void define(std::string name, Maker maker) { makers_[std::move(name)] = std::move(maker); }
    bool knows(std::string_view name) const { return makers_.contains(name); }

    Ref<Base> create(std::string_view name) const {
        const auto maker = makers_.find(name);
        if (maker == makers_.end()) fail(cat("no class is named ", name));
        return maker->second();
    }

private:
    std::map<std::string, Maker, std::less<>> makers_;
};

}  // namespace platform
