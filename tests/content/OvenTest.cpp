/*
 * Bakes small copy jobs again and again in one folder and checks which of them really ran, what
 * the output holds and which errors come back. Sources are changed, moved or dropped between runs,
 * so the results show what the cache and the clean-up do.
 */
#include "content/BakeFolder.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Baking : public BakeFolder {
protected:
    Job copy(const std::string& name) const {
        const std::filesystem::path file = content() / name;
        // The closure captures its name and path by value, so changing a job's name or inputs
        // later does not change what it reads and writes.
        return {.name = name, .inputs = {file}, .run = [=](JobContext& job) {
                    job.write(Shelf::Pre, name, readFile(file));
                }};
    }
};

TEST_F(Baking, RunsOnlyTheJobsWhoseInputsAreNew) {
    source("a", "first");
    source("b", "other");
    const std::vector jobs{copy("a"), copy("b")};
    EXPECT_THAT(run(jobs).baked, ElementsAre("a", "b"));
    EXPECT_THAT(run(jobs).baked, IsEmpty());

    // The new text is as long as the old one, so size alone cannot give the change away.
    source("a", "later");
    EXPECT_THAT(run(jobs).baked, ElementsAre("a"));
    EXPECT_EQ(output("served/pre/a"), "later");

    // The old text finds its old result in the cache: nothing is baked, yet the output changes
    // back.
    source("a", "first");
    EXPECT_THAT(run(jobs).baked, IsEmpty());
    EXPECT_EQ(output("served/pre/a"), "first");
}

TEST_F(Baking, AnotherCheckoutIsFilledFromTheCache) {
    source("a", "text");
    run({copy("a")});
    std::filesystem::rename(content(), root / "elsewhere");
    std::filesystem::remove_all(root / "out");

    Job moved = copy("a");
    moved.inputs = {root / "elsewhere/a"};
    // The closure still reads the old path, which is gone, so running it would fail; the text can
    // only come from the cache.
    EXPECT_THAT(run({moved}).baked, IsEmpty());
    EXPECT_EQ(output("served/pre/a"), "text");
}

TEST_F(Baking, RemovesWhatNoJobMakesAnyMore) {
    source("a", "1");
    source("b", "2");
    run({copy("a"), copy("b")});
    run({copy("b")});
    EXPECT_THAT(listFiles(root / "out/served"), ElementsAre(root / "out/served/pre/b"));
}

TEST_F(Baking, ReportsFailuresAndClashesAndFinishesTheRest) {
    source("a", "1");
    // Renamed, the twin still writes served/pre/a, which makes it clash.
    Job twin = copy("a");
    twin.name = "twin";
    EXPECT_THAT(run({copy("absent"), copy("a"), twin}).errors,
                ElementsAre(HasSubstr("content/absent: No such file"), HasSubstr("another job makes served/pre/a")));
    EXPECT_EQ(output("served/pre/a"), "1");
}

} // namespace
} // namespace bake
