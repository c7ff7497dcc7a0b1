/*
 * Lists the player's quests and removes each row once its reward is collected. A tap goes to
 * RewardCollector; if that accepts, the row hides itself and then reports with UPDATE, upon which
 * its quest leaves the collection. `hidingRows_` counts the rows between those two events.
 */
#include "client/controls/screens/QuestsScreen.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/indicators/IndicatorXP.h"
#include "client/controls/items/dashboard/QuestItemRenderer.h"
#include "client/managers/RewardCollector.h"
#include "client/managers/net/CoreLoader.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "core/Player.h"

namespace client {

using core::Quest;
using namespace core::ResourceType;

void QuestsScreen::initialize() {
    title = loc("button_quests");
    // Set before the base `initialize`, which puts the title at `headerSize_` - 120, here 100.
    headerSize_ = 220;
    ListScreen::initialize();
    add<Indicator>({.type = R4_CURRENCY_HARD, .direction = TextDirection::Rtl}, Anchor{.top = 20, .right = 70});
    add<Indicator>({.type = R3_CURRENCY_SOFT, .direction = TextDirection::Rtl}, Anchor{.top = 20, .right = 390});
    add<IndicatorXP>(TextDirection::Ltr, Anchor{.top = 20, .left = 70});

    listLayout_->options.gap = 40;
    listLayout_->options.padding = {.top = headerSize_ + 40, .right = 50, .bottom = footerSize_ + 20, .left = 50};
    // A row that is fading must keep its quest, even out of view.
    list_->setVirtualLayout(false);
    list_->setRenderer<QuestItemRenderer>();
    list_->on(Event::SELECT, this, &QuestsScreen::list_selectHandler);
    list_->on(Event::UPDATE, this, &QuestsScreen::list_updateHandler);
    RewardCollector::instance().on(RewardCollector::QUEST_ADDED, this,
                                   [this](const Event& event) { questsCollection_->add(event.data<Quest>()); });

    showQuests();
    // Quests that the player already holds are shown without asking the server.
    if (!questsCollection_->empty())
        return;
    connection().request(*this, SFSCommands::QUEST_INIT, {}, [this](const ServerObject& reply) {
        CoreLoader::loadQuests(reply);
        showQuests();
    });
}

void QuestsScreen::showQuests() {
    RewardCollector::measureQuests();
    // The collection returned here is the one that later additions and removals must go through.
    questsCollection_ = list_->setItems(player().quests);
    hidingRows_ = 0;
}

void QuestsScreen::list_selectHandler(const Event& event) {
    QuestItemRenderer& row = *event.data<QuestItemRenderer*>();
    // A refusal leaves the row and the count untouched.
    if (!RewardCollector::instance().collectQuest(row.quest().id))
        return;
    ++hidingRows_;
    row.hide();
    const Rect bounds = row.boundsOnStage();
    navigator().addMapAnimation(bounds.x + 150, bounds.y + 0.2 * QuestItemRenderer::HEIGHT, row.quest().rewards);
    playSound("upgrade");
}

void QuestsScreen::list_updateHandler(const Event& event) {
    --hidingRows_;
    // The index is read now and not at the tap, since rows that left in the meantime shift those
    // after them.
    questsCollection_->removeAt(event.data<QuestItemRenderer*>()->index());
}

bool QuestsScreen::readyToClose() const {
    return hidingRows_ == 0 && !RewardCollector::instance().isWaitingForQuest();
}

void QuestsScreen::backButtonFunction() {
    // A call that comes during a collection is dropped, not kept for later.
    if (readyToClose())
        ListScreen::backButtonFunction();
}

} // namespace client
