#pragma once

#include "base/Object.h"

namespace client {

class AssetManifest;

/// Decodes, while the splash plays in, the pictures that the previous login needed. The next login's synchronisation
/// still checks every file, and then has to load only those that changed.
namespace Preloader {

void remember(const AssetManifest& initialAssets);
void start(base::Object& owner);

} // namespace Preloader
} // namespace client
