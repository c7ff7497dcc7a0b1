#pragma once

#include "base/Object.h"

#include <filesystem>
#include <map>
#include <string>

namespace client::MD5Check {

/// File name to digest for the files of a folder; empty when there is no such folder, or no list to be had.
std::map<std::string, std::string> getHashes(const std::filesystem::path& folder);

/// Digests the folder off the event thread, so that `getHashes` has only to read the files that change meanwhile.
void prepare(base::Object& owner, const std::filesystem::path& folder);

} // namespace client::MD5Check
