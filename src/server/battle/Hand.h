#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace server {

/// The cards that a side may play and those that wait, turning just as the client's footer turns them.
class Hand {
public:
    static constexpr std::size_t SIZE = 4;

    explicit Hand(std::vector<int> deck) : order_(std::move(deck)) {}

    std::span<const int> cards() const { return {order_.data(), std::min(SIZE, order_.size())}; }
    bool holds(int type) const { return std::ranges::count(cards(), type) > 0; }
    /// The hand and then the queue. A client that deals from this order has the same hand.
    const std::vector<int>& order() const { return order_; }

    /// The card, which must be held, goes to the back of the queue, and the front of the queue takes its place.
    void turn(int type) {
        const auto held = std::ssize(cards());
        order_.push_back(type);
        *std::ranges::find(order_, type) = order_[held];
        order_.erase(order_.begin() + held);
    }

private:
    std::vector<int> order_;
};

} // namespace server
