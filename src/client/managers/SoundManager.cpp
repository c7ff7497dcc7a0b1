/*
 * Loads sounds by id on demand and plays them, tracking one channel for each id. A request goes
 * through addSound, which registers or loads the sound, and then on to play, which checks the
 * player's settings and records the channel with its volume. Entries leave when the sound
 * completes, is stopped or is removed. Volume changes, fades and muting all work on these entries.
 */
#include "client/managers/SoundManager.h"

#include "base/Trace.h"
#include "client/models/AppModel.h"
#include "client/models/AssetsManager.h"
#include "client/models/Shared.h"
#include "client/utils/AssetPaths.h"
#include "core/Player.h"
#include "core/constants/PrefsTypes.h"
#include "platform/assets/MissingAssets.h"
#include "platform/audio/AudioDevice.h"
#include "platform/display/Stage.h"

namespace client {
namespace {

std::string notPlaying(const std::string& id) {
    return "This sound (id = " + id + " ) is not currently playing";
}

} // namespace

void SoundManager::addAndPlay(const std::string& id, const Request& request) {
    // The options are copied into the callback, since the load may end long after the request is
    // gone.
    const Playing playing{.repeats = request.repeats, .singlePlaying = request.singlePlaying};
    addSound(
        id, request.sound, [=, this] { play(id, playing); }, request.category);
}

void SoundManager::addAndPlayRandom(const std::vector<std::string>& ids, Category category,
                                    SinglePlaying singlePlaying) {
    if (!ids.empty())
        addAndPlay(ids[base::Random::shared().below(static_cast<int>(ids.size()))], {category, singlePlaying});
}

void SoundManager::addSound(const std::string& id, base::Ref<platform::Sound> sound, std::function<void()> callback,
                            Category category) {
    if (isDisposed())
        return;
    // A sound that is known already runs the callback at once, without a load.
    if (sounds_.contains(id))
        return callback ? callback() : void();
    // A second request during the load is dropped along with its callback, so the sound plays once
    // when it arrives.
    if (loading_.contains(id))
        return;
    // A sound handed over is only registered: the request that brings it plays nothing.
    if (sound)
        return void(sounds_.emplace(id, Registered{std::move(sound), category}));

    loading_.insert(id);
    // Taken when the load is requested, not when it ends: the answer is judged by what could be
    // expected then.
    const bool mustExist = appModel().isLoaded();
    appModel().assets->loadSound(*this, AssetPaths::address(id + ".mp3"), [=, this](auto loaded) {
        loading_.erase(id);
        // Before the load has finished the file may yet be downloaded, so its absence is not remembered.
        if (!loaded && !mustExist)
            return;
        if (!loaded)
            platform::reportMissingAsset("sound", id);
        // A missing sound is stored as null, so that it is neither loaded nor reported again.
        // Playing it then does nothing.
        sounds_[id] = {std::move(loaded), category};
        if (callback)
            callback();
    });
}

void SoundManager::remove(const std::string& id) {
    if (!sounds_.erase(id))
        throw std::runtime_error("The sound you are trying to remove is not in the sound manager");
    playing_.erase(id);
}

bool SoundManager::isAudible(Category category) {
    using namespace core::PrefsTypes;
    const AppModel& model = appModel();
    // Only CATE_THEME follows the music setting; every other category follows the effects setting.
    // Until the load has finished all is silent.
    return model.isLoaded() && player().prefs.getAsBool(category == CATE_THEME ? SETTINGS_1_MUSIC : SETTINGS_2_SFX);
}

void SoundManager::play(const std::string& id, const Playing& playing) {
    // With SINGLE_BYPASS_THIS a running sound wins over the new request; with SINGLE_FORCE_THIS
    // below, the new request wins and the old channel is stopped.
    if (playing.singlePlaying == SINGLE_BYPASS_THIS && isPlaying(id))
        return;
    if (playing.singlePlaying == SINGLE_FORCE_THIS)
        stop(id);
    const auto found = sounds_.find(id);
    if (found == sounds_.end())
        return base::trace("The sound you are trying to play ({}) is not in the Sound Manager. "
                           "Try adding it to the Sound Manager first.",
                           id);
    const auto& [sound, category] = found->second;
    if (!sound || !isAudible(category))
        return;

    // The entry keeps the wanted volume even when the channel gets 0. A sound started at 0.6 while
    // muted is silent, and returns at 0.6 when the mute ends.
    const double volume = playing.volume.value_or(defaultVolumes_[category]);
    const auto channel = services().audio->play(*sound, playing.repeats, {muted_ ? 0 : volume, playing.panning});
    if (!channel)
        return;
    playing_[id] = {channel, volume, category};
    // A channel that loses its entry is dropped with it, and so reports nothing.
    channel->once(base::Event::COMPLETE, this, [this, id] { playing_.erase(id); });
}

void SoundManager::stop(const std::string& id) {
    // The entry is taken out before the channel stops, so the id no longer counts as playing by
    // then. An id that is not playing is ignored.
    if (const auto stopped = playing_.extract(id))
        stopped.mapped().channel->stop();
}

void SoundManager::stopAll(Category category) {
    // Walks over a copy, because stop removes entries from the map itself.
    for (const auto& [id, entry] : std::map(playing_))
        if (category == CATE_ALL || category == entry.category)
            stop(id);
}

void SoundManager::applyVolume(Entry& entry, double volume) const {
    entry.volume = volume;
    entry.channel->setVolume(muted_ ? 0 : volume);
}

void SoundManager::setVolume(const std::string& id, double volume) {
    if (isPlaying(id))
        applyVolume(playing_.at(id), volume);
    else
        base::traceLine(notPlaying(id));
}

void SoundManager::setGlobalVolume(double volume, Category category) {
    for (auto& [id, entry] : playing_)
        if (category == CATE_ALL || category == entry.category)
            applyVolume(entry, volume);
    // A single category also keeps the volume for sounds started later; CATE_ALL changes only
    // those playing now.
    if (category != CATE_ALL)
        defaultVolumes_[category] = volume;
}

void SoundManager::muteAll(bool mute) {
    muted_ = mute;
    // The volume itself is unchanged: applying it again lets the new mute state reach the channel.
    for (auto& [id, entry] : playing_)
        applyVolume(entry, entry.volume);
}

void SoundManager::tweenVolume(const std::string& id, double volume, base::Seconds tweenDuration) {
    if (!isPlaying(id))
        throw std::runtime_error(notPlaying(id));
    // The channel owns the tween, which therefore ends with the entry.
    const Entry& entry = playing_.at(id);
    // Each step goes through setVolume, so the entry follows the fade and a mute holds during it.
    // A fade from 0.8 to 0 that is halfway leaves 0.4 in the entry if its course is linear.
    platform::tween(*entry.channel, platform::Stage::current(), tweenDuration)
        .value(entry.volume, volume, [this, id](double step) { setVolume(id, step); });
}

void SoundManager::crossFade(const std::string& fadeOutId, const std::string& fadeInId, base::Seconds tweenDuration,
                             double fadeInVolume, int fadeInRepetitions) {
    // The incoming sound starts silent; one that is playing already fades on from its present
    // volume.
    if (!isPlaying(fadeInId))
        play(fadeInId, {.volume = 0, .repeats = fadeInRepetitions});
    tweenVolume(fadeOutId, 0, tweenDuration);
    tweenVolume(fadeInId, fadeInVolume, tweenDuration);
    // Without this the faded sound would go on playing at volume 0.
    after(tweenDuration, [this, fadeOutId] { stop(fadeOutId); });
}

// The shared lookup of the getters. The two words only fill the message of the exception thrown
// for an id that is not playing.
const SoundManager::Entry& SoundManager::entryFor(const std::string& id, std::string_view wanted,
                                                  std::string_view assigned) const {
    if (!isPlaying(id))
        throw std::runtime_error(
            fmt::format("You are trying to get a non-existent {}. Play the sound first in order to assign a {}.",
                        wanted, assigned));
    return playing_.at(id);
}

platform::SoundChannel& SoundManager::getSoundChannel(const std::string& id) const {
    return *entryFor(id, "soundChannel", "channel").channel;
}

platform::SoundTransform SoundManager::getSoundTransform(const std::string& id) const {
    return entryFor(id, "soundTransform", "transform").channel->soundTransform();
}

double SoundManager::getSoundVolume(const std::string& id) const {
    // The wanted volume, which stays above 0 during a mute, whereas getSoundTransform asks the
    // channel.
    return entryFor(id, "volume", "volume").volume;
}

void SoundManager::onDispose() {
    // The channels are stopped first, while their entries still exist to reach them.
    stopAll();
    loading_.clear();
    sounds_.clear();
}

} // namespace client
