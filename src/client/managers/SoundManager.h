#pragma once

#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"

#include <map>
#include <optional>
#include <set>

namespace client {

/// Plays music and effects by name, as far as the player's preferences allow, and nothing until the load has finished.
/// A sound is loaded from "assets/<id>.mp3" in storage on its first request, and kept.
class SoundManager final : public base::Object {
public:
    enum Category { CATE_ALL = -1, CATE_THEME, CATE_SFX };
    /// What a request does to a sound that is playing already: join it, start it anew, or leave it alone.
    enum SinglePlaying { SINGLE_NONE, SINGLE_FORCE_THIS, SINGLE_BYPASS_THIS };

    struct Request {
        /// Only the first request of a sound decides its category.
        Category category = CATE_SFX;
        SinglePlaying singlePlaying = SINGLE_NONE;
        int repeats = 1;
        /// Spares the loading.
        base::Ref<platform::Sound> sound;
    };

    struct Playing {
        /// From 0 to 1; by default the category's.
        std::optional<double> volume;
        int repeats = 1;
        double panning = 0;
        SinglePlaying singlePlaying = SINGLE_NONE;
    };

    /// A request for a sound that is still loading is dropped.
    void addAndPlay(const std::string& id) { addAndPlay(id, {}); }
    void addAndPlay(const std::string& id, const Request& request);
    void addAndPlayRandom(const std::vector<std::string>& ids, Category category = CATE_SFX,
                          SinglePlaying singlePlaying = SINGLE_NONE);
    /// Loads a sound without playing it.
    void addSound(const std::string& id, base::Ref<platform::Sound> sound = {}, std::function<void()> callback = {},
                  Category category = CATE_SFX);
    /// Throws for a sound that was never added.
    void remove(const std::string& id);

    /// Plays a sound that was added before. The members below reach only its latest playing.
    void play(const std::string& id) { play(id, {}); }
    void play(const std::string& id, const Playing& playing);
    bool isPlaying(const std::string& id) const { return playing_.contains(id); }
    void stop(const std::string& id);
    void stopAll(Category category = CATE_ALL);

    void setVolume(const std::string& id, double volume);
    /// Also sets the default volume, when it is given one category.
    void setGlobalVolume(double volume, Category category = CATE_ALL);
    void muteAll(bool mute = true);
    bool isMuted() const { return muted_; }

    /// These throw for a sound that is not playing.
    void tweenVolume(const std::string& id, double volume = 0, base::Seconds tweenDuration = base::Seconds(2));
    void crossFade(const std::string& fadeOutId, const std::string& fadeInId,
                   base::Seconds tweenDuration = base::Seconds(2), double fadeInVolume = 1, int fadeInRepetitions = 1);
    platform::SoundChannel& getSoundChannel(const std::string& id) const;
    platform::SoundTransform getSoundTransform(const std::string& id) const;
    double getSoundVolume(const std::string& id) const;

private:
    struct Registered {
        /// Null when the file could not be loaded.
        base::Ref<platform::Sound> sound;
        Category category;
    };

    struct Entry {
        base::Ref<platform::SoundChannel> channel;
        /// What unmuting restores.
        double volume;
        Category category;
    };

    void onDispose() override;
    static bool isAudible(Category category);
    void applyVolume(Entry& entry, double volume) const;
    const Entry& entryFor(const std::string& id, std::string_view wanted, std::string_view assigned) const;

    std::set<std::string> loading_;
    std::map<std::string, Registered> sounds_;
    std::map<std::string, Entry> playing_;
    std::map<Category, double> defaultVolumes_{{CATE_THEME, 0.4}, {CATE_SFX, 0.2}};
    bool muted_ = false;
};

} // namespace client
