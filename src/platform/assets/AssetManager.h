#pragma once

#include "base/Pending.h"
#include "platform/assets/AssetFiles.h"
#include "platform/runtime/Folders.h"

#include <list>
#include <set>

namespace platform {

class AudioDevice;
class Sound;
class Worker;

/// Loads files off the event thread and keeps what they hold, each under its file name without folder and ending.
/// An image and an XML file of one name make an atlas, whose frames are textures under their own names.
///
/// The `get` members are for what must be there: they report a miss as a missing asset and answer none or empty.
class AssetManager : public base::Object {
public:
    /// One line for each file that could not be loaded.
    using Errors = std::vector<std::string>;

    AssetManager(Folders folders, Worker& worker, AudioDevice& audio);

    /// `address` is one that `Folders` resolves. Sounds are not queued: `loadSound` decodes each on its first use.
    void enqueue(std::string_view address);
    /// Loads what is queued, less the files that have not changed since they were loaded. Calls back, never before it
    /// returns, when these and all earlier loads are done. A file that fails leaves the previous asset in place.
    base::Handle loadQueue(base::Object& owner, std::function<void(const Errors&)> onLoaded);
    /// Whether nothing is queued or being loaded.
    bool isIdle() const { return queue_.empty() && batches_.empty(); }
    /// Forgets the asset of that name until its files are loaded again. Textures that are in use stay valid.
    void unload(const std::string& name);
    /// Keeps the asset and its textures, but frees its pixels until they are next drawn.
    void setAside(const std::string& name);
    /// The same, unless the last picture shows a part of it.
    void setAsideUnseen(const std::string& name);
    bool isSetAside(std::string_view name) const;

    /// Calls back with null when the file cannot be loaded.
    base::Handle loadSound(base::Object& owner, std::string_view address,
                           std::function<void(base::Ref<Sound>)> onLoaded);

    Texture getTexture(std::string_view name) const;
    /// For a texture that may rightly be absent.
    Texture findTexture(std::string_view name) const;
    /// All whose names begin with `prefix`, in the order of their names.
    std::vector<Texture> getTextures(std::string_view prefix) const;
    std::vector<Texture> findTextures(std::string_view prefix) const;
    /// One of the textures of the asset of that name, which all lie on one page; none if it has none.
    Texture findAnyTextureOf(std::string_view name) const;
    void addTexture(std::string name, Texture texture) { textures_[std::move(name)] = std::move(texture); }

    /// A JSON file, parsed or as its text.
    std::shared_ptr<const nlohmann::json> getObject(std::string_view name) const;
    std::shared_ptr<const nlohmann::json> findObject(std::string_view name) const;
    std::string getJsonText(std::string_view name) const { return getText(name, AssetKind::Json); }
    std::string getXml(std::string_view name) const { return getText(name, AssetKind::Xml); }
    /// The content of a file of any other kind; none when there is no such asset.
    std::optional<std::string> findByteArray(std::string_view name) const { return findText(name, AssetKind::Bytes); }

private:
    /// One call of `loadQueue`.
    struct Batch {
        base::Ref<base::Pending<const Errors&>> done;
        std::map<std::string, Asset> loaded;
        int waitingFor = 0;
    };
    using Stamp = std::pair<std::filesystem::file_time_type, std::uintmax_t>;

    /// The names of the queued files that are new or have changed; empties the queue.
    std::set<std::string> takeChanged();
    void finishBatches();
    void store(const std::string& name, Asset asset);
    std::optional<std::string> findText(std::string_view name, AssetKind kind) const;
    std::string getText(std::string_view name, AssetKind kind) const;

    Folders folders_;
    Worker& worker_;
    AudioDevice& audio_;

    std::vector<std::filesystem::path> queue_;
    std::list<Batch> batches_;
    std::map<std::string, AssetFiles> files_;
    std::map<std::filesystem::path, Stamp> stamps_;

    std::map<std::string, Asset, std::less<>> assets_;
    TextureAtlas::Textures textures_;
};

} // namespace platform
