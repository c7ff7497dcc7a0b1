#pragma once

#include "client/controls/screens/ListScreen.h"

namespace client {

class CustomTextInput;

/// A list of hits under an input named "pattern", whose return key starts the search.
class SearchScreen : public ListScreen {
protected:
    void initialize() override;
    /// For a pattern that is long enough. The subclass fills the list with the reply.
    virtual void search(const std::string& pattern) = 0;

    int patternLimit_ = 3;
    Ref<CustomTextInput> textInput_;

private:
    void searchButton_triggeredHandler();
};

} // namespace client
