/*
 * Gives a test its own folder on disk, where it writes sources, bakes jobs and reads the results,
 * and deletes the folder afterwards.
 */
#pragma once

#include "common/Files.h"
#include "common/Oven.h"

#include <gtest/gtest.h>

#include <cstdlib>

/// A temporary folder with sources, an output folder and a cache.
class BakeFolder : public testing::Test {
protected:
    BakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qorin-bake-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real path only after this call.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make " + pattern);
        }
        root = pattern;
    }
    ~BakeFolder() override { std::filesystem::remove_all(root); }

    std::filesystem::path content() const { return root / "content"; }
    void source(const std::string& path, std::string_view text) const { bake::writeFile(content() / path, text); }
    std::string output(const std::string& path) const { return bake::readFile(root / "out" / path); }

    bake::BakeReport run(const std::vector<bake::Job>& jobs) const {
        // A new oven for each run means that only the folders on disk carry over between runs.
        return bake::Oven(root / "out", root / "cache").bake(jobs);
    }

    std::filesystem::path root;
};
