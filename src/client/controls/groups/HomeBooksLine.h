#pragma once

#include "client/controls/VornsLayout.h"

namespace platform {
class List;
}

namespace client {

/// The four battle-book slots along the bottom of the home page.
class HomeBooksLine : public VornsLayout {
public:
    /// Taken from the stage's height at the first use in a run, and kept through later changes of the window.
    static int HEIGHT();

protected:
    void initialize() override;

private:
    void list_changeHandler();

    Ref<List> list_;
};

} // namespace client
