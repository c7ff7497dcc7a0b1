#pragma once

#include "base/Object.h"
#include "client/models/vo/AssetManifest.h"

namespace platform {
class Primer;
}

namespace client {

class BattleData;
class SyncUtil;

/// Fetches and loads what a battle draws and plays, so that nothing is decoded or uploaded while it runs, and
/// unloads the figures and maps of earlier battles. A callback may come before its call returns; it never comes when a
/// download fails for good, which counts as a lost connection.
class BattleAssets : public base::Object {
public:
    using Callback = std::function<void()>;

    /// The primer must be on the stage.
    explicit BattleAssets(base::Ref<platform::Primer> primer) : primer_(std::move(primer)) {}

    /// What can be had before the battle is known: effects, sounds, art rules, the own deck and the likely map.
    void fetchCommon(Callback callback);
    void fetchMap(int mode, Callback callback);
    /// The art of both decks and of what stands on the field.
    void fetchFigures(const BattleData& battle, Callback callback);
    /// Frees the figures and effects that the field no longer shows, which a battle's outcome would draw beside.
    void setAsideUnseen();

protected:
    void onDispose() override;

private:
    void fetch(const std::function<bool(const AssetEntry&)>& wanted, Callback callback);

    base::Ref<platform::Primer> primer_;
    std::vector<base::Ref<SyncUtil>> syncs_;
};

} // namespace client
