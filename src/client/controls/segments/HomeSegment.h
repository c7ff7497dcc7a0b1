#pragma once

#include "client/Run.h"
#include "client/controls/segments/Segment.h"

namespace client {

class BattleButton;

/// The page where battles start: the chosen challenge, the battle button and the book slots. After the tutorial
/// battles it also leads to the profile, the trophy road, the star chest, the quests and the ranking.
class HomeSegment : public Segment {
public:
    void init() override;
    void focus() override;

private:
    /// Each offer is made once in a run.
    static inline ClassWide<bool> OFFER_BUNDLE;
    static inline ClassWide<bool> OFFER_SOCIAL_AUTH;

    void addBattleControls();
    void addBooksLine();
    void addAdminButton();
    void addTutorialProgress();
    void addProgression();
    void addSignInButton();
    Ref<Control> addIconButton(std::string_view icon, Anchor anchor);
    void onTap(DisplayObject& part, std::string name, std::function<void()> action);

    void showOffers();
    void checkTutorial();
    void askForNickname();

    Ref<BattleButton> battleButton_;
    Ref<Control> googleButton_;
    Handle longPress_;
};

} // namespace client
