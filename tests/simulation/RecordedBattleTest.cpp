#include "simulation/TestBattle.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tests {
namespace {

/// FNV-1a over values cut to a millionth.
class Digest {
public:
    void add(std::initializer_list<double> values) {
        for (const double value : values)
            for (const char byte : std::to_string(std::llround(value * 1e6)) + ' ')
                hash_ = (hash_ ^ static_cast<unsigned char>(byte)) * 16777619;
    }
    void add(const core::GameObject& object) {
        add({1.0 * object.id, 1.0 * object.state, object.x, object.y, object.z});
    }
    std::string text() const { return fmt::format("{:08x}", hash_); }

private:
    std::uint32_t hash_ = 2166136261;
};

std::string digestOf(const TestBattle& battle) {
    Digest digest;
    digest.add({1.0 * battle.state, battle.elixirUpdater.bars[0]});
    for (const core::Unit& unit : battle.units.values()) {
        digest.add(unit);
        digest.add({unit.health});
    }
    for (const core::Bullet& bullet : battle.bullets.values())
        digest.add(bullet);
    return digest.text();
}

/// An event is a round won by "winner", or "units" as rows of id, type, level, side, x and y, perhaps with a "lag".
void apply(const nlohmann::json& event, TestBattle& battle) {
    if (event.contains("winner"))
        return battle.requestKillPioneers(event["winner"]);
    std::vector<core::SummonRecord> records;
    for (const auto& row : event["units"])
        records.push_back({row[0], row[1], row[2], row[3], row[4], row[5]});
    core::summonUnits(battle, records, event.value("lag", 0), {.noSummonTime = event.value("standing", false)});
}

std::vector<std::string> replay(const nlohmann::json& recording) {
    TestBattle battle({.map = recording["map"], .mode = recording["mode"]});
    std::vector<std::string> digests;
    auto event = recording["events"].begin();
    for (int step = 0; step < recording["steps"]; ++step) {
        for (; event != recording["events"].end() && (*event)["step"] == step; ++event)
            apply(*event, battle);
        battle.step();
        digests.push_back(digestOf(battle));
    }
    return digests;
}

void writeDigests(const std::filesystem::path& path, const std::vector<std::string>& digests) {
    std::ofstream file(path);
    for (std::size_t step = 0; step < digests.size(); ++step)
        file << digests[step] << (step % 10 == 9 ? '\n' : ' ');
}

class RecordedBattle : public testing::TestWithParam<std::string> {};

// A failure means that this build would drift apart from every earlier one in a battle. If that is intended, run the
// test with QORIN_RECORD=1 to write the digests anew.
TEST_P(RecordedBattle, PlaysStepByStepAsRecorded) {
    const auto digests = replay(nlohmann::json::parse(readSimulationFixture(GetParam() + ".battle.json")));
    const auto path = simulationFixture(GetParam() + ".digests");
    if (std::getenv("QORIN_RECORD"))
        writeDigests(path, digests);

    std::ifstream file(path);
    const std::vector<std::string> recorded{std::istream_iterator<std::string>(file), {}};
    ASSERT_EQ(digests.size(), recorded.size());
    for (std::size_t step = 0; step < digests.size(); ++step)
        ASSERT_EQ(digests[step], recorded[step]) << "The first difference is in step " << step;
}

INSTANTIATE_TEST_SUITE_P(Battles, RecordedBattle, testing::Values("lanes", "crowd", "touchdown"),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace tests
