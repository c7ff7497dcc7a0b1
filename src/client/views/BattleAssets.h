#pragma once

#include "base/Object.h"
#include "client/models/vo/AssetManifest.h"

namespace client {

class BattleData;
class SyncUtil;

/// Fetches and loads what a battle draws and plays, so that nothing is decoded while it runs. A callback may come
/// before its call returns; it never comes when a download fails for good, which counts as a lost connection.
class BattleAssets : public base::Object {
public:
    using Callback = std::function<void()>;

    /// What can be had before the battle is known: effects, sounds, art rules, the own deck and the likely map.
    void fetchCommon(Callback callback);
    void fetchMap(int mode, Callback callback);
    /// The art of both decks and of what stands on the field.
    void fetchFigures(const BattleData& battle, Callback callback);

protected:
    void onDispose() override;

private:
    void fetch(const std::function<bool(const AssetEntry&)>& wanted, Callback callback);

    std::vector<base::Ref<SyncUtil>> syncs_;
};

} // namespace client
