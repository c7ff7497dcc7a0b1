#pragma once

#include "base/Object.h"

namespace core {
class Unit;
}

namespace client {

/// A display that may belong to a unit. The units' layer draws it at that unit's depth.
class IElement {
public:
    base::Weak<core::Unit> unit;

protected:
    explicit IElement(base::Weak<core::Unit> owner) : unit(std::move(owner)) {}
    ~IElement() = default;
};

} // namespace client
