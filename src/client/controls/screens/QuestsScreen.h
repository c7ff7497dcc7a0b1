#pragma once

#include "client/controls/screens/ListScreen.h"
#include "core/others/Quest.h"

namespace client {

/// The player's quests; a tap collects one that is passed.
class QuestsScreen : public ListScreen {
protected:
    void initialize() override;
    void backButtonFunction() override;

private:
    /// Not while a collection is under way.
    bool readyToClose() const;
    void showQuests();
    void list_selectHandler(const Event& event);
    void list_updateHandler(const Event& event);

    Ref<ListCollection<core::Quest>> questsCollection_;
    int hidingRows_ = 0;
};

} // namespace client
