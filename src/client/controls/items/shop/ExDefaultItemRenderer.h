#pragma once

#include "client/controls/items/shop/ExBaseItemRenderer.h"

namespace platform {
class ImageLoader;
}

namespace client {

class QorinButton;
class RTLLabel;

/// A tile of the shop, named "item-<type>": a title, a picture and a price. The whole tile takes the tap; its button
/// only shows the price.
class ExDefaultItemRenderer : public ExBaseItemRenderer {
public:
    static constexpr Rect BACKGROUND_SCALEGRID{18, 18, 1, 1};

    explicit ExDefaultItemRenderer(int category) : category_(category) {}

    /// An amount as a title; a book's amount is its league.
    static std::string titleFormatter(int type, int count);

    void setCurrentState(std::string_view state) override;

protected:
    static constexpr double INSET = 20;
    static constexpr double BUTTON_HEIGHT = 92;

    void initialize() override;
    void commitData() override;

    /// Each builds its display once; a tile may do without the first two.
    virtual void iconFactory();
    virtual void titleFactory();
    void buttonFactory();
    virtual Texture iconSourceProvider() const;
    /// Fills the displays from the item, which exists.
    virtual void showItem();
    /// Whether the price gives way to "achieved_label": a special or an emote that has been bought.
    virtual bool isAchieved() const { return false; }

    int category_;
    Ref<ImageLoader> iconDisplay_;
    Ref<RTLLabel> titleDisplay_;
    Ref<QorinButton> buttonDisplay_;

    void tintButton();
    /// An offer's price reads in a shadowed green until the offer is bought, and plainly in dark blue after.
    void showOfferLabel();

private:
    std::optional<bool> offerBought_;

    Ref<ImageSkin> buttonSkin_;
};

} // namespace client
