#pragma once

#include "base/Event.h"
#include "base/Trace.h"
#include "client/Run.h"

namespace client {

class Game;
class SplashScreen;

/// The client, from its splash to its end. It runs on the current `platform::Application`, which must outlive it,
/// and leaves nothing behind.
class Main final : public base::Object {
public:
    Main(platform::Services services, Settings settings = {});
    ~Main() override;

    /// The clock's milliseconds at start-up.
    static inline ClassWide<std::int64_t> t;

private:
    /// Copies the interface atlas and the device's locale file into storage and queues them.
    void storeOwnContent();
    /// Puts the root on the stage once the splash has played in.
    void startWhenReady();
    void createRoot();
    /// Loads what `storeOwnContent` queued.
    void loadOwnContent();
    void contentLoaded();
    /// The load's popups need the navigator, the atlas and the texts.
    void popupsMayShow();

    void application_deactivateHandler();
    void application_activateHandler();
    void application_invokeHandler(base::Event& event);
    void uncaughtErrorHandler(const std::exception_ptr& error);

    Run run_;
    base::UncaughtErrorHandler previousErrorHandler_;
    base::Ref<SplashScreen> splash_;
    base::Ref<Game> root_;
    /// The files of the interface atlas and of the texts.
    std::vector<std::string> ownContent_;
    /// The atlas and the texts.
    int contentsToLoad_ = 2;
    bool rootStarting_ = false;
};

} // namespace client
