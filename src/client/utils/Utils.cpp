/*
 * Packs version texts into comparable numbers and picks the id that stands for this device.
 */
#include "client/utils/Utils.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "client/extensions/NativeAbilities.h"
#include "platform/runtime/Installation.h"

namespace client::Utils {

int getVersionCode(std::string_view version) {
    auto pieces = base::split(version, ".");
    // Fills up or cuts to three pieces, so "1.2" gives 1002000 and a fourth piece is ignored.
    pieces.resize(3);
    int code = 0;
    for (const std::string& piece : pieces)
        code = base::wrapAdd(base::wrapMul(code, 1000), base::parseInt(piece).value_or(0));
    return code;
}

std::string getPCUniqueCode() {
    return platform::installationId(services().folders.storage);
}

std::string getDeviceId() {
    const auto device = NativeAbilities::instance().deviceInfo();
    // Without device information the installation's id serves instead.
    return device ? device->id : getPCUniqueCode();
}

} // namespace client::Utils
