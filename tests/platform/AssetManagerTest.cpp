/*
 * Runs the asset manager on real files in a temporary folder. The helpers write a file and queue
 * its address, and load starts the queue and turns the scheduler until the result is in. The cases
 * cover files that share a name, repeated loads, a load whose owner is gone and files that cannot
 * be read.
 */
#include "platform/assets/AssetManager.h"
#include "TemporaryFolder.h"
#include "platform/assets/MissingAssets.h"
#include "platform/audio/SilentAudio.h"
#include "platform/display/Bitmap.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/ThreadWorker.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Assets : public testing::Test {
protected:
    // A failed write ends only this helper, before anything is queued; the calling test goes on.
    void enqueue(const std::string& name, std::string_view content) {
        ASSERT_TRUE(writeFile(folder / name, content));
        assets.enqueue("app-storage:/" + name);
    }
    // The content is a PNG of 8 by 8 whatever the extension says, so the .atf files here hold PNG
    // data too.
    void enqueueImage(const std::string& name) {
        Bitmap(8, 8).savePng(folder / name);
        assets.enqueue("app-storage:/" + name);
    }
    // The frames are cut from the image with the same base name, which the test has to queue as
    // well, before or after the atlas.
    void enqueueFrames(const std::string& name, std::initializer_list<const char*> frames) {
        std::string xml;
        for (const std::string frame : frames)
            xml += "<SubTexture name='" + frame + "' x='0' y='0' width='4' height='4'/>";
        enqueue(name, "<TextureAtlas>" + xml + "</TextureAtlas>");
    }
    // The result may not arrive inside loadQueue itself. The callback writes to a local variable,
    // so this must not return before it has run.
    AssetManager::Errors load() {
        std::optional<AssetManager::Errors> result;
        assets.loadQueue(owner, [&](const auto& errors) { result = errors; });
        EXPECT_FALSE(result);
        while (!result)
            scheduler.runDue();
        return *result;
    }

    // Members are destroyed in reverse order, so the manager goes before the worker, the audio and
    // the scheduler it was built on.
    tests::TemporaryFolder folder;
    base::ManualClock clock;
    base::Scheduler scheduler{clock};
    base::Scheduler::Scope scope{scheduler};
    SilentAudio audio;
    ThreadWorker worker{scheduler};
    AssetManager assets{{.storage = folder.path()}, worker, audio};
    base::Object owner;
};

TEST_F(Assets, FilesOfOneNameAreKeptApartByKind) {
    enqueueFrames("map.xml", {"tree/1", "tree/0", "wall"});
    enqueueImage("map.atf");
    // The three bytes in front are a UTF-8 byte order mark, which must not spoil the JSON.
    enqueue("map.json", "\xEF\xBB\xBF{}");
    enqueueImage("lone.atf");
    enqueue("script.lua", "return 1");

    EXPECT_THAT(load(), IsEmpty());
    EXPECT_EQ(assets.getTextures("tree/").size(), 2u);
    EXPECT_EQ(assets.getTexture("wall").width(), 4);
    EXPECT_EQ(assets.getTexture("lone").width(), 8);
    EXPECT_TRUE(assets.getObject("map"));
    EXPECT_EQ(assets.findByteArray("script"), "return 1");
}

TEST_F(Assets, OnlyAChangedFileIsLoadedAgain) {
    enqueueImage("gui.atf");
    enqueueFrames("gui.xml", {"old"});
    load();
    const Texture first = assets.getTexture("old");
    assets.enqueue("app-storage:/gui.atf");
    load();
    // Equal textures show that the unchanged image was kept, along with the frames cut from it.
    EXPECT_EQ(assets.getTexture("old"), first);

    // Only the atlas changes here, and the frames of the old one have to go with it.
    enqueueFrames("gui.xml", {"newer"});
    load();
    EXPECT_FALSE(assets.findTexture("old"));
    EXPECT_TRUE(assets.findTexture("newer"));
}

TEST_F(Assets, ALoadWaitsForEarlierOnesAndOutlivesItsOwner) {
    enqueueImage("slow.atf");
    // The owner dies at the end of this statement, so its callback must stay silent while the file
    // is still loaded.
    assets.loadQueue(*base::make<base::Object>(), [](const auto&) { FAIL(); });
    load();
    EXPECT_TRUE(assets.findTexture("slow"));
    EXPECT_TRUE(assets.isIdle());
}

TEST_F(Assets, BadFilesAreNamedAndTheRestIsLoaded) {
    enqueue("a.atf", "\x89PNG\r\n\x1a\n cut short");
    enqueueImage("b.atf");
    enqueue("b.xml", "<TextureAtlas");
    enqueue("c.json", "{");
    // This file was never written, so it fails for being absent.
    assets.enqueue("app-storage:/d.lua");
    enqueueImage("good.png");

    EXPECT_THAT(load(), ElementsAre(HasSubstr("a.atf"), HasSubstr("b.xml"), HasSubstr("c.json"), HasSubstr("d.lua")));
    std::vector<std::string> missing;
    // getTexture reports a miss to this handler and findTexture does not, which is why only "a" is
    // noted. The handler refers to a local list and is put back before that list goes.
    const auto previous = setMissingAssetHandler([&](auto, auto name) { missing.emplace_back(name); });
    EXPECT_TRUE(assets.getTexture("good"));
    EXPECT_FALSE(assets.getTexture("a"));
    EXPECT_FALSE(assets.findTexture("b"));
    setMissingAssetHandler(previous);
    EXPECT_THAT(missing, ElementsAre("a"));
}

} // namespace
} // namespace platform
