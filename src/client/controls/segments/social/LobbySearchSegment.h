#pragma once

#include "client/controls/segments/Segment.h"
#include "platform/toolkit/List.h"

namespace client {

class CustomTextInput;

/// Finds clans by name, and suggests some to a player who has none. Bubbles the "update" of the details that it opens.
class LobbySearchSegment : public Segment {
protected:
    void initialize() override;

private:
    void searchButton_triggeredHandler();
    void search();
    void list_changeHandler();

    Ref<CustomTextInput> textInput_;
    Ref<List> list_;
    /// Empty until the player has searched by name.
    std::string pattern_;
    /// A search waits for a reply; a second search sent meanwhile shares the wait, so only the first reply counts.
    bool searching_ = false;
};

} // namespace client
