#pragma once

#include "platform/toolkit/Layout.h"

#include <tuple>

namespace platform {

/// A control that places its children by a layout, over an optional background. Without a layout of its own choice
/// it places them by their anchors.
class LayoutGroup : public Control {
public:
    /// Makes a child from the arguments and puts it on top; an `Anchor` after them places it:
    ///
    ///     bar_ = add<ProgressBar>(Anchor{.bottom = 24, .start = 32, .end = 220});
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        if constexpr (endsInAnchor<Args...>())
            return addAnchored<T>(std::forward_as_tuple(std::forward<Args>(args)...),
                                  std::make_index_sequence<sizeof...(Args) - 1>());
        else
            return Sprite::add<T>(std::forward<Args>(args)...);
    }

    /// The same for a control that is made from named fields, its `Options`:
    ///
    ///     title_ = add<ShadowLabel>({.fontSize = 0.9}, Anchor{.top = 24, .start = 32});
    template <class T>
    Ref<T> add(const typename T::Options& options, const Anchor& anchor = {}) {
        Ref<T> child = Sprite::add<T>(options);
        child->setAnchor(anchor);
        return child;
    }

    ///     setLayout<VerticalLayout>({.gap = 12, .hAlign = HAlign::Justify});
    template <class T>
    T& setLayout(const typename T::Options& options = {}) {
        layout_ = std::make_unique<T>(options);
        invalidate();
        return static_cast<T&>(*layout_);
    }
    const Layout& layout() const;

    /// Lies beneath the children, stretched over the group, and takes touches. The previous one is disposed.
    void setBackgroundSkin(Ref<DisplayObject> skin);
    const Ref<DisplayObject>& backgroundSkin() const { return underlay(); }
    void setClipContent(bool clip);

protected:
    Size measure() override;
    void layoutChildren() override;
    /// The last step of `layoutChildren`: applies the layout.
    virtual void arrangeChildren();

private:
    template <class... Args>
    static constexpr bool endsInAnchor() {
        bool last = false;
        ((last = std::is_same_v<std::remove_cvref_t<Args>, Anchor>), ...);
        return last;
    }

    template <class T, class Tuple, std::size_t... Index>
    Ref<T> addAnchored(Tuple&& args, std::index_sequence<Index...>) {
        Ref<T> child = Sprite::add<T>(std::get<Index>(std::move(args))...);
        child->setAnchor(std::get<sizeof...(Index)>(args));
        return child;
    }

    std::unique_ptr<Layout> layout_;
    bool clipContent_ = false;
};

} // namespace platform
