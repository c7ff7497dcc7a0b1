#pragma once

#include "base/Object.h"

namespace client {

/// After a good battle the guide asks for a rating, a follow or an invitation. Each offer's preference holds the
/// number of wins beyond which it is due.
class OfferFlow final : public base::Object {
public:
    /// Shows the first offer that is due, if any.
    void show();
};

} // namespace client
