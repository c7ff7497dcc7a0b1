#include "client/views/BattleAssets.h"

#include "client/managers/ParticleManager.h"
#include "client/managers/SoundManager.h"
#include "client/models/AppModel.h"
#include "client/models/AssetsManager.h"
#include "client/models/Shared.h"
#include "client/models/vo/BattleData.h"
#include "client/utils/SyncUtil.h"
#include "client/views/ArtRules.h"
#include "core/Game.h"
#include "core/constants/CardTypes.h"
#include "core/constants/PrefsTypes.h"
#include "core/scripts/ScriptEngine.h"
#include "platform/display/Primer.h"

#include <array>
#include <string_view>

namespace client {
namespace {

/// Figures and maps, as against what is always kept.
bool isOnDemand(const AssetEntry& entry) {
    return !entry.pre && !entry.initial;
}

bool isArtOf(const AssetEntry& entry, const std::vector<int>& cardTypes) {
    const auto isNamed = [&](int type) { return entry.name.find(std::to_string(type)) != std::string::npos; };
    return isOnDemand(entry) && std::ranges::any_of(cardTypes, isNamed);
}

/// The artboard and the atlas of the mode's map.
bool isMapOf(const AssetEntry& entry, int mode) {
    return std::ranges::any_of(std::array{".json", ".atf", ".xml"}, [&](std::string_view extension) {
        return entry.name == fmt::format("map-{}{}", mode, extension);
    });
}

std::string assetName(const AssetEntry& entry) {
    return std::filesystem::path(entry.name).stem();
}

void unload(AssetEntry& entry) {
    appModel().assets->unload(assetName(entry));
    // The next synchronisation finds the stored file, and loads it.
    entry.exists = false;
}

void unloadAllBut(const std::function<bool(const AssetEntry&)>& wanted) {
    for (const auto& entry : appModel().syncData.entries()) {
        if (!isOnDemand(*entry) || wanted(*entry))
            continue;
        unload(*entry);
    }
}

/// The HUD shares these with the dashboard, which may not have used them yet.
void loadInterface(platform::Primer& primer) {
    ParticleManager::getParticleData("explode");
    primer.prime(ParticleManager::getTextureByBitmap("explode"), true);
    for (const char* atlas : {"gui-0", "portraits"})
        primer.prime(appModel().assets->findAnyTextureOf(atlas), true);
    for (const char* id : {"button", "scoreboard-0", "whoosh"})
        appModel().sounds->addSound(id);
}

/// No fight shows an emote or a book, and only a lesson shows the guide.
void setSkeletonsAside(platform::Primer& primer) {
    AssetsManager& assets = *appModel().assets;
    assets.setAside("emotes_tex");
    assets.setAside("packs_tex");
    if (player().get_battleswins() < appModel().maxTutorBattles)
        primer.prime(assets.findAnyTextureOf("characters_tex"), true);
    else
        assets.setAside("characters_tex");
}

void loadSounds() {
    constexpr std::array TUNES{"battle-0", "battle-120", "battle-180"};
    for (const auto& entry : appModel().syncData.entries()) {
        const std::filesystem::path file(entry->name);
        if (!entry->pre || file.extension() != ".mp3")
            continue;
        const std::string id = file.stem();
        const bool isTune = std::ranges::count(TUNES, id) > 0;
        // The first tune is loaded as the battle starts: a request to play it would be lost while it still loads.
        if (id != TUNES.front())
            appModel().sounds->addSound(id, {}, {}, isTune ? SoundManager::CATE_THEME : SoundManager::CATE_SFX);
    }
}

} // namespace

void BattleAssets::fetchCommon(Callback callback) {
    using core::ScriptEngine;
    const int challenge = player().prefs.getAsInt(core::PrefsTypes::CHALLENGE_INDEX);
    const int mode = ScriptEngine::getInt(ScriptEngine::T41_CHALLENGE_MODE, std::max(challenge, 0), player().id);
    const std::vector<int> deck = player().getSelectedDeck().values();
    const auto wanted = [&](const AssetEntry& entry) {
        return entry.pre || isArtOf(entry, deck) || isMapOf(entry, mode);
    };
    unloadAllBut(wanted);
    setSkeletonsAside(*primer_);
    loadInterface(*primer_);
    fetch(wanted, [callback = std::move(callback)] {
        if (const auto rules = appModel().assets->getObject("arts-rules"); rules && !appModel().artRules)
            appModel().artRules = std::make_shared<ArtRules>(*rules);
        loadSounds();
        callback();
    });
}

void BattleAssets::fetchMap(int mode, Callback callback) {
    fetch([mode](const AssetEntry& entry) { return isMapOf(entry, mode); }, std::move(callback));
}

void BattleAssets::fetchFigures(const BattleData& battle, Callback callback) {
    // The base is also the wagon that sweeps a touchdown field.
    std::vector<int> types{core::CardTypes::C201};
    for (const core::IntCardMap* deck : {&battle.getAlliseDeck(), &battle.getAxiseDeck()})
        std::ranges::copy(deck->keys(), std::back_inserter(types));
    for (const ServerValue& unit : battle.sfsData.getArray("units"))
        types.push_back(unit.asObject().getInt("t"));
    const int mode = battle.sfsData.getInt("mode");
    unloadAllBut([&](const AssetEntry& entry) { return isArtOf(entry, types) || isMapOf(entry, mode); });
    fetch([&](const AssetEntry& entry) { return isArtOf(entry, types); }, std::move(callback));
}

void BattleAssets::setAsideUnseen() {
    // Should one be shown again, its picture is decoded then.
    for (const auto& entry : appModel().syncData.entries())
        if ((entry->pre || isOnDemand(*entry)) && platform::assetKindOf(entry->name) == platform::AssetKind::Image)
            appModel().assets->setAsideUnseen(assetName(*entry));
}

void BattleAssets::fetch(const std::function<bool(const AssetEntry&)>& wanted, Callback callback) {
    const auto sync = syncs_.emplace_back(make<SyncUtil>());
    const AssetManifest files = appModel().syncData.select(wanted);
    // What the last battle set aside is loaded by the workers again, rather than decoded as it is uploaded.
    for (const auto& entry : files.entries())
        if (appModel().assets->isSetAside(assetName(*entry)))
            unload(*entry);
    sync->once(Event::COMPLETE, this, [this, files, callback = std::move(callback)] {
        // The field is drawn at about its own resolution, and mipmaps would take a third more memory.
        for (const auto& entry : files.entries())
            if (platform::assetKindOf(entry->name) == platform::AssetKind::Image)
                primer_->prime(appModel().assets->findAnyTextureOf(assetName(*entry)), false);
        callback();
    });
    sync->sync(files);
}

void BattleAssets::onDispose() {
    syncs_.clear();
    primer_.reset();
    Object::onDispose();
}

} // namespace client
