#pragma once

#include "platform/toolkit/Control.h"

#include <array>

namespace platform {

/// The root of an app: a content that fills the stage, and at each edge an optional drawer that opens over it.
class Drawers : public Control {
public:
    enum class Edge { Top, Right, Bottom, Left };
    using SkinFactory = std::function<Ref<DisplayObject>()>;

    /// A replaced content or drawer is disposed.
    const Ref<Control>& content() const { return content_; }
    void setContent(Ref<Control> content);
    /// A drawer keeps its own depth and is stretched along its edge.
    void setDrawer(Edge edge, Ref<Control> drawer);
    /// Opens one drawer, or with no edge closes it. A tap beside the open drawer closes it too.
    void setOpenDrawer(std::optional<Edge> edge);
    std::optional<Edge> openDrawer() const { return open_; }

    /// What covers the content while a drawer is open, and the line between the two.
    void setOverlaySkin(SkinFactory factory) { overlayFactory_ = std::move(factory); }
    void setDividerSkin(SkinFactory factory) { dividerFactory_ = std::move(factory); }

protected:
    void onAddedToStage() override;
    void layoutChildren() override;

private:
    Ref<Control>& drawerAt(Edge edge) { return drawers_[static_cast<std::size_t>(edge)]; }
    void placeAtEdge(DisplayObject& object, double inset);

    Ref<Control> content_;
    std::array<Ref<Control>, 4> drawers_;
    std::optional<Edge> open_;
    SkinFactory overlayFactory_;
    SkinFactory dividerFactory_;
    Ref<DisplayObject> overlay_;
    Ref<DisplayObject> divider_;
};

} // namespace platform
