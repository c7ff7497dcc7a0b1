#pragma once

#include "client/controls/VornsLayout.h"

namespace platform {
class List;
}

namespace client {

/// The four battle-book slots along the bottom of the home page.
class HomeBooksLine : public VornsLayout {
public:
    static int HEIGHT() { return static_cast<int>(std::min(320.0, 0.2 * stageHeight())); }

protected:
    void initialize() override;

private:
    void addSlots();
    void list_changeHandler();

    Ref<List> list_;
};

} // namespace client
