#pragma once

#include "client/controls/buttons/TutorHint.h"
#include "platform/toolkit/Button.h"

namespace client {

/// The game's general push button: a label, an icon to its right, and a second line of text above or below.
class QorinButton : public Button {
public:
    enum class MessagePosition { Bottom, Top };

    /// The icon size of price buttons.
    static constexpr Size DEFAULT_ICON_SIZE{64, 64};

    using Button::Button;

    /// How a price reads. The count -2 stands for "open", -1 for "start opening" and 0 for "free".
    static Texture getIcon(int type, int count);
    static std::string getLabel(int count);

    const Texture& iconTexture() const { return iconTexture_; }
    /// Without a size the icon keeps the texture's.
    void setIconTexture(Texture texture, std::optional<Size> iconSize = {});
    /// Throws: icons go through `setIconTexture`.
    void setDefaultIcon(Ref<DisplayObject> icon) override;

    const std::string& message() const { return message_; }
    void setMessage(std::string message) { update(message_, std::move(message)); }
    void setMessagePosition(MessagePosition position) { update(messagePosition_, position); }
    /// Counts only until the first message is shown.
    LabelFactory messageFactory;

    /// The hand goes with the next tap.
    void showTutorHint(double offsetX = 0, double offsetY = 0) { hint_.show(*this, {offsetX, offsetY}); }

protected:
    void setUp() override;
    void layoutContent() override;

private:
    Texture iconTexture_;
    std::string message_;
    MessagePosition messagePosition_ = MessagePosition::Bottom;
    Ref<Label> messageDisplay_;
    TutorHint hint_;
};

} // namespace client
