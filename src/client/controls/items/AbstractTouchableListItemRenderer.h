#pragma once

#include "client/controls/items/AbstractListItemRenderer.h"
#include "platform/display/InputEvents.h"
#include "platform/toolkit/ImageSkin.h"

namespace client {

/// A row that answers a tap: it sends "triggered" and then selects itself.
class AbstractTouchableListItemRenderer : public AbstractListItemRenderer {
public:
    static constexpr std::string_view STATE_NORMAL = "normal";
    static constexpr std::string_view STATE_DOWN = "down";
    static constexpr std::string_view STATE_SELECTED = "selected";
    static constexpr std::string_view STATE_DISABLED = "disabled";

    std::string_view currentState() const { return state_; }
    /// Throws for a state that is none of the four. "disabled" disables the row, and any other enables it.
    virtual void setCurrentState(std::string_view state);
    /// Ignored in the state "disabled".
    void setSelected(bool selected) override;
    /// The last touch on the row; after a tap, where that ended.
    const Touch& getTouch() const { return touch_; }

protected:
    void setUp() override;
    /// What a tap does to the selection.
    virtual void setSelection(bool selected) { setSelected(selected); }
    virtual void touchHandler(const TouchEvent& event);
    void onRemovedFromStage() override;
    /// Becomes the background, and shows the texture of the row's state.
    void setSkin(Ref<ImageSkin> skin);

    Ref<ImageSkin> skin_;

private:
    void release();

    std::string_view state_ = STATE_NORMAL;
    Touch touch_;
    bool tracking_ = false;
};

} // namespace client
