/*
 * Exercises what the app keeps on disk: whole-file writes, plain and protected key-value stores,
 * installation ids and the hand-over between two instances. Each test works in a temporary folder
 * of its own. Values are read back through newly opened stores, so what is compared has come from
 * the disk.
 */
#include "FullDisk.h"
#include "TemporaryFolder.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Installation.h"
#include "platform/runtime/KeyValueStore.h"
#include "platform/runtime/SingleInstance.h"

#include <future>

#include <gmock/gmock.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

class Storage : public testing::Test {
protected:
    void storePassword() {
        auto store = KeyValueStore::openProtected(folder.path(), "account");
        store.set("password", "open sesame");
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(store.flush());
    }
    auto storedPassword() { return KeyValueStore::openProtected(folder.path(), "account").getText("password"); }

    tests::TemporaryFolder folder;
};

TEST_F(Storage, AWriteReplacesTheWholeFileOrNothing) {
    ASSERT_TRUE(writeFile(folder / "deep/file", "a long first text"));
    ASSERT_TRUE(writeFile(folder / "deep/file", "short"));
    // The temporary FullDisk lives until the end of the whole expression, so it covers this one
    // write.
    EXPECT_FALSE((tests::FullDisk(), writeFile(folder / "deep/file", "never")));

    EXPECT_EQ(readFile(folder / "deep/file"), "short");
    // A single entry means that the failed write left no partial file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "deep"), {}), 1);
    EXPECT_EQ(readFile(folder / "deep"), std::nullopt);
}

TEST_F(Storage, AStoreKeepsItsValuesAndOpensEmptyWhenDamaged) {
    auto store = KeyValueStore::open(folder.path(), "../name");
    store.set("id", -2);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore::open(folder.path(), "../name").getInt("id"), -2);

    // The file is found under "stores" although the store's name begins with "../", so a name
    // can't lead out of the folder.
    const fs::path file = fs::directory_iterator(folder / "stores")->path();
    // An empty file, a text cut short, a list in place of an object, and a value of the wrong
    // kind.
    for (const char* damaged : {"", "{\"id\":", "[1]", "{\"id\":{}}"}) {
        ASSERT_TRUE(writeFile(file, damaged));
        EXPECT_EQ(KeyValueStore::open(folder.path(), "../name").getInt("id"), std::nullopt) << damaged;
    }
}

TEST_F(Storage, AProtectedStoreShowsNothingToOthers) {
    storePassword();
    EXPECT_EQ(storedPassword(), "open sesame");
    EXPECT_THAT(*readFile(folder / "stores/account.sealed"), testing::Not(testing::HasSubstr("sesame")));
    EXPECT_EQ(fs::status(folder / "installation.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Without its key the sealed file stays unreadable, and the value is absent as if it had never
    // been stored.
    removeFile(folder / "installation.key");
    EXPECT_EQ(storedPassword(), std::nullopt);
}

TEST_F(Storage, AChangedProtectedStoreIsRefused) {
    storePassword();
    std::string sealed = *readFile(folder / "stores/account.sealed");
    // One flipped bit is enough to lose the value.
    sealed[sealed.size() - 4] ^= 1;
    ASSERT_TRUE(writeFile(folder / "stores/account.sealed", sealed));
    EXPECT_EQ(storedPassword(), std::nullopt);
}

TEST_F(Storage, EachInstallationKeepsAnIdOfItsOwn) {
    EXPECT_EQ(installationId(folder / "one"), installationId(folder / "one"));
    EXPECT_NE(installationId(folder / "one"), installationId(folder / "two"));
}

TEST_F(Storage, ASecondInstanceHandsItsArgumentsToTheFirst) {
    const SingleInstance::Arguments arguments{"app://open?a=b c", "", "two"};
    // Declared outside the block, so that it outlives the listener that fills it.
    std::promise<SingleInstance::Arguments> received;
    {
        SingleInstance first(folder.path());
        // False means that there was nobody to hand over to. Another folder counts as another
        // application.
        EXPECT_FALSE(first.handOver(arguments));
        EXPECT_FALSE(SingleInstance(folder / "other").handOver(arguments));

        // Handed over before the first instance listens, so the arguments have to wait for it.
        ASSERT_TRUE(SingleInstance(folder.path()).handOver(arguments));
        first.listen([&](auto given) { received.set_value(given); });
        EXPECT_EQ(received.get_future().get(), arguments);
    }
    // With the first instance gone, the folder is free again.
    EXPECT_FALSE(SingleInstance(folder.path()).handOver(arguments));
}

} // namespace
} // namespace platform
