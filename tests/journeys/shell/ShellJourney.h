#pragma once

#include "client/managers/net/LoadingManager.h"
#include "client/models/AppModel.h"
#include "journeys/Journey.h"

namespace tests {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ShellJourney : public Journey {
protected:
    /// Stores a veteran's account and launches, without waiting.
    Credentials launchVeteran(const AccountBuilder& builder = account().veteran()) {
        const Credentials credentials = local.create(builder);
        storeAccount(credentials);
        launch();
        return credentials;
    }

    /// Waits for the popup with this text, and shows that nothing but its buttons closes it.
    void expectQuestion(std::string_view key, const TextArgs& parameters = {}, Seconds patience = 10s) {
        reach("accept", patience);
        pressBack();
        tapAt({20, 20});
        advance(500ms);
        EXPECT_TRUE(shows(loc(key, parameters))) << key << " is not in: " << text();
    }

    /// Taps a button that replays the splash and the load, and waits for their end.
    void reloadWith(std::string_view button) {
        tap(button);
        waitUntilLoaded();
    }

    /// Whether the splash's clip is above the stage.
    bool showsSplash() { return stage.nativeLayer().numChildren() > 0; }

    /// The addresses fetched so far that hold this text.
    std::vector<std::string> fetches(std::string_view text) const {
        std::vector<std::string> found = local.fetched();
        std::erase_if(found, [&](const std::string& url) { return url.find(text) == std::string::npos; });
        return found;
    }

    /// Writes the name of each event of these types into `events` from now on.
    void record(base::EventDispatcher& source, std::initializer_list<std::string_view> types) {
        for (const auto type : types)
            source.on(type, &listener, [this](Event& event) { events.emplace_back(event.type()); });
    }

    std::vector<std::string> events;
    base::Object listener;
};

} // namespace tests
