/*
 * Keeps listeners by event type and calls them in the order they were added. Each listener is a
 * task that the dispatcher holds and its owner can end, so either side may go first. An ended
 * listener can stay in the list until `listen` sweeps it out, which is why lookups test for
 * activity as well as the name. A dispatch copies the matching listeners before it calls the
 * first, so handlers may change the list meanwhile.
 */
#include "base/EventDispatcher.h"

#include <algorithm>
#include <utility>

namespace base {

class EventDispatcher::Listener final : public Task {
public:
    Listener(std::string_view type, HandlerId id, bool once, Callback callback)
        : type_(type), id_(id), once_(once), callback_(std::move(callback)) {}

    bool hears(std::string_view type) const { return isActive() && type_ == type; }

    /// A null owner stands for every owner, an empty id for every handler.
    bool matches(std::string_view type, const Object* owner, HandlerId id) const {
        return hears(type) && (!owner || owner == this->owner()) && (id == HandlerId{} || id == id_);
    }

    void call(Event& event) {
        run([this, &event] {
            // Ending first keeps an event dispatched from inside the handler from reaching it
            // again; `release` waits until the run is over, so `callback_` is still there to call.
            if (once_)
                end();
            callback_(event);
        });
    }

private:
    void release() override { std::exchange(callback_, nullptr); }

    std::string type_;
    HandlerId id_;
    bool once_;
    Callback callback_;
};

EventDispatcher::~EventDispatcher() {
    endListeners();
}

bool EventDispatcher::hasListener(std::string_view type) const {
    return std::ranges::any_of(listeners_, [&](const auto& listener) { return listener->hears(type); });
}

void EventDispatcher::dispatch(std::string_view type, std::any data) {
    Event event(type, std::move(data));
    dispatchEvent(event);
}

void EventDispatcher::bubble(std::string_view type, std::any data) {
    Event event(type, std::move(data), true);
    dispatchEvent(event);
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.target_ = this;
    if (!event.bubbles())
        return callListeners(event);

    // The road is fixed first, because a handler may take the target off its parent.
    std::vector<std::pair<EventDispatcher*, Ref<Object>>> road;
    // An entry for an object that is not counted holds null, so such an ancestor must outlive the
    // walk by other means.
    for (EventDispatcher* stop = this; stop; stop = stop->bubbleParent())
        road.emplace_back(stop, stop->keepAlive());
    // Stopping takes effect between two stops: the remaining listeners of the current one still
    // hear the event.
    for (auto stop = road.begin(); stop != road.end() && !event.stopped_; ++stop)
        stop->first->callListeners(event);
}

void EventDispatcher::onDispose() {
    endListeners();
}

Handle EventDispatcher::listen(std::string_view type, Object& owner, HandlerId id, bool once, Callback callback) {
    if (isDisposed())
        return {};
    std::erase_if(listeners_, [](const auto& listener) { return !listener->isActive(); });
    // A lambda has the empty id, so adding one twice gives two listeners.
    if (id != HandlerId{})
        for (const auto& listener : listeners_)
            if (listener->matches(type, &owner, id))
                return Handle(listener);

    const auto listener = std::make_shared<Listener>(type, id, once, std::move(callback));
    owner.own(listener);
    listeners_.push_back(listener);
    return Handle(listener);
}

void EventDispatcher::remove(std::string_view type, const Object* owner, HandlerId id) {
    for (const auto& listener : std::vector(listeners_))
        if (listener->matches(type, owner, id))
            listener->end();
}

void EventDispatcher::callListeners(Event& event) {
    std::vector<Ref<Listener>> snapshot;
    for (const auto& listener : listeners_)
        if (listener->hears(event.type()))
            snapshot.push_back(listener);
    if (snapshot.empty())
        return;

    const auto alive = keepAlive();
    for (const auto& listener : snapshot)
        listener->call(event);
}

void EventDispatcher::endListeners() {
    // The list is emptied before any listener ends, since dropping a callback may destroy captured
    // objects that call back into this dispatcher.
    for (const auto& listener : std::exchange(listeners_, {}))
        listener->end();
}

} // namespace base
