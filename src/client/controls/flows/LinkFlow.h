#pragma once

#include "base/Object.h"

#include <map>
#include <string>

namespace client {

/// Carries out links such as "vorns://open?controls=tabs&dashTab=3". They come from outside, so one that is malformed
/// does nothing; and they wait in the app model's `invokes` while the player is not logged in or is in a battle.
class LinkFlow final : public base::Object {
public:
    void handleInvokes();
    /// A "vorns://" link is carried out; any other goes to the browser.
    void handleURL(const std::string& url);

private:
    using Query = std::map<std::string, std::string>;

    void handleSchemeQuery(std::string_view argument);
    void openPopup(Query& query);

    base::Handle invitation_;
};

} // namespace client
