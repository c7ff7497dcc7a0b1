#pragma once

#include "client/controls/screens/ListScreen.h"
#include "client/managers/net/sfs/SFSConnection.h"

namespace client {

class CustomTextInput;

/// A list of hits under an input named "pattern", whose return key starts the search.
class SearchScreen : public ListScreen {
protected:
    void initialize() override;
    /// For a pattern that is long enough. The subclass fills the list with the reply.
    virtual void search(const std::string& pattern) = 0;
    /// Sends the command and shows the first reply to it. Searches made before it comes share it: later replies are
    /// not shown.
    void ask(std::string_view command, ServerObject params, SFSConnection::ResponseHandler show);

    int patternLimit_ = 3;
    Ref<CustomTextInput> textInput_;

private:
    void searchButton_triggeredHandler();

    base::Handle reply_;
};

} // namespace client
