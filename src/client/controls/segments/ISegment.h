#pragma once

namespace client {

/// What a paged list asks of a page. A page is made with its list but built only when it first comes to rest on
/// screen, and it is off the stage whenever it is out of view.
///
/// A page speaks to its hosts by bubbling "ready" with a `bool` (false locks tabs and paging, true releases them) and,
/// inside the social page, "update" (the set of tabs has changed).
class ISegment {
public:
    virtual ~ISegment() = default;

    /// Builds the page. It is called each time the page comes to rest, until `initializeCompleted` is set.
    virtual void init() = 0;
    /// Paging has started while the built page is its list's selected item.
    virtual void updateData() = 0;
    /// The built page has come to rest on screen again.
    virtual void focus() = 0;

    /// How far the page reaches beyond the screen at each side.
    double paddingH = 0;
    bool initializeStarted = false;
    /// Set by the page itself.
    bool initializeCompleted = false;
};

} // namespace client
