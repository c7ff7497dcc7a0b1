#pragma once

#include "client/controls/VornsLayout.h"

namespace client {

/// The bar at the top of the home page: nickname, trophies and experience, with the buttons named "profileButton" and
/// "settingsButton".
class Profile : public VornsLayout {
public:
    /// Sent to the bar, makes it read the nickname again.
    static constexpr std::string_view NAME_UPDATE = "nameUpdate";

protected:
    void initialize() override;

private:
    void addButton(const std::string& subject, double right, std::function<void()> action);
};

} // namespace client
