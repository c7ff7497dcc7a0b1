#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` for 0 to `count` - 1 on as many cores as are idle; calls may be nested.
/// Every index is tried, and then the exception of the lowest failed one is thrown again.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace bake
