/*
 * Turns queued files into assets that are looked up by name. `enqueue` only records paths;
 * `loadQueue` picks the names with something new, has the worker read them and gathers the results
 * in a batch. Batches are stored in the order they were started, and only then do lookups see
 * their content. Stamps of time and size decide what has changed, so a failed load or an `unload`
 * erases them. Sounds bypass all this and go straight to the caller.
 */
#include "platform/assets/AssetManager.h"

#include "base/Trace.h"
#include "platform/assets/MissingAssets.h"
#include "platform/audio/AudioDevice.h"
#include "platform/display/TexturePage.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Worker.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

base::Ref<Sound> readSound(const AudioDevice& audio, const fs::path& file) {
    try {
        if (const auto bytes = readFile(file))
            return audio.decode(file.stem().string(), *bytes);
        base::trace("{}: cannot be read", file.string());
    } catch (const std::exception& error) {
        base::trace("{}: {}", file.string(), error.what());
    }
    return nullptr;
}

} // namespace

AssetManager::AssetManager(Folders folders, Worker& worker, AudioDevice& audio)
    : folders_(std::move(folders)), worker_(worker), audio_(audio) {}

void AssetManager::enqueue(std::string_view address) {
    if (fs::path file = folders_.resolve(address); assetKindOf(file) != AssetKind::Sound)
        queue_.push_back(std::move(file));
}

base::Handle AssetManager::loadQueue(base::Object& owner, std::function<void(const Errors&)> onLoaded) {
    // The callbacks below keep a reference to this batch. It holds because a list never moves its
    // elements, and a batch leaves the list only once it waits for nothing.
    Batch& batch = batches_.emplace_back(Batch{base::Pending<const Errors&>::start(owner, std::move(onLoaded))});
    for (const std::string& name : takeChanged()) {
        ++batch.waitingFor;
        worker_.run(
            *this, [name, files = files_[name]] { return readAsset(name, files); },
            [this, &batch, name](Asset asset) {
                batch.loaded[name] = std::move(asset);
                --batch.waitingFor;
                finishBatches();
            });
    }
    // With nothing to read, no task would come back to finish the batch. Going through `after`
    // keeps the callback from running inside this call.
    if (batch.waitingFor == 0)
        after({}, [this] { finishBatches(); });
    return base::Handle(batch.done);
}

std::set<std::string> AssetManager::takeChanged() {
    std::set<std::string> names;
    for (const fs::path& file : std::exchange(queue_, {})) {
        std::error_code ignored;
        // An absent file yields error values here, which differ from the zero stamp of a new
        // entry, so it is still read and then reported.
        const Stamp stamp{fs::last_write_time(file, ignored), fs::file_size(file, ignored)};
        const std::string name = file.stem().string();
        // Both exchanges run before the test, so path and stamp are recorded even when one alone
        // shows a change. Queuing b/x.png after a/x.png reloads x, even if b/x.png itself has not
        // changed.
        const bool sameFile = std::exchange(files_[name][assetKindOf(file)], file) == file;
        const bool sameContent = std::exchange(stamps_[file], stamp) == stamp;
        if (!sameFile || !sameContent)
            names.insert(name);
    }
    return names;
}

void AssetManager::finishBatches() {
    // Only the front may finish: a second batch that is read sooner waits for the first, so the
    // later load of a name wins.
    while (!batches_.empty() && batches_.front().waitingFor == 0) {
        Batch batch = std::move(batches_.front());
        // The batch is off the list before its callback runs, so that callback may itself call
        // `loadQueue`.
        batches_.pop_front();
        Errors errors;
        for (auto& [name, asset] : batch.loaded) {
            if (!asset.error) {
                store(name, std::move(asset));
                continue;
            }
            base::traceLine(errors.emplace_back(*asset.error));
            // Without stamps the name counts as changed when it is next queued, so the failed file
            // is tried again.
            for (const auto& [kind, file] : files_[name])
                stamps_.erase(file);
        }
        batch.done->resolve(errors);
    }
}

// Reloading an atlas that had frames a and b and now has b and c removes a, replaces b and adds c.
// A frame name that has since been given another texture is not erased.
void AssetManager::store(const std::string& name, Asset asset) {
    for (const auto& [replaced, texture] : assets_[name].textures)
        if (findTexture(replaced) == texture)
            textures_.erase(replaced);
    for (const auto& [frame, texture] : asset.textures)
        addTexture(frame, texture);
    assets_[name] = std::move(asset);
}

// The paths stay in `files_`, so queuing just one file of an atlas later reads its image and
// description together.
void AssetManager::unload(const std::string& name) {
    store(name, {});
    for (const auto& [kind, file] : files_[name])
        stamps_.erase(file);
}

void AssetManager::setAside(const std::string& name) {
    if (const Texture texture = findAnyTextureOf(name))
        texture.page()->setAside(files_[name][AssetKind::Image]);
}

bool AssetManager::isSetAside(std::string_view name) const {
    const Texture texture = findAnyTextureOf(name);
    return texture && texture.page()->isSetAside();
}

void AssetManager::setAsideUnseen(const std::string& name) {
    if (const Texture texture = findAnyTextureOf(name); texture && !texture.page()->isShown())
        setAside(name);
}

base::Handle AssetManager::loadSound(base::Object& owner, std::string_view address,
                                     std::function<void(base::Ref<Sound>)> onLoaded) {
    return worker_.run(
        owner, [&audio = audio_, file = folders_.resolve(address)] { return readSound(audio, file); },
        std::move(onLoaded));
}

Texture AssetManager::findTexture(std::string_view name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? Texture() : found->second;
}

Texture AssetManager::getTexture(std::string_view name) const {
    Texture texture = findTexture(name);
    if (!texture)
        reportMissingAsset("texture", name);
    return texture;
}

Texture AssetManager::findAnyTextureOf(std::string_view name) const {
    const auto found = assets_.find(name);
    return found == assets_.end() || found->second.textures.empty() ? Texture()
                                                                    : found->second.textures.begin()->second;
}

std::vector<Texture> AssetManager::findTextures(std::string_view prefix) const {
    return texturesWithPrefix(textures_, prefix);
}

std::vector<Texture> AssetManager::getTextures(std::string_view prefix) const {
    std::vector<Texture> frames = findTextures(prefix);
    if (frames.empty())
        reportMissingAsset("frames", prefix);
    return frames;
}

std::shared_ptr<const nlohmann::json> AssetManager::findObject(std::string_view name) const {
    const auto found = assets_.find(name);
    return found == assets_.end() ? nullptr : found->second.object;
}

std::shared_ptr<const nlohmann::json> AssetManager::getObject(std::string_view name) const {
    auto object = findObject(name);
    if (!object)
        reportMissingAsset("file", name);
    return object;
}

// An asset can exist and still lack the kind: a lone image has no texts at all.
std::optional<std::string> AssetManager::findText(std::string_view name, AssetKind kind) const {
    const auto found = assets_.find(name);
    if (found == assets_.end() || !found->second.texts.contains(kind))
        return std::nullopt;
    return found->second.texts.at(kind);
}

std::string AssetManager::getText(std::string_view name, AssetKind kind) const {
    auto text = findText(name, kind);
    if (!text)
        reportMissingAsset("file", name);
    return std::move(text).value_or("");
}

} // namespace platform
