#include "client/models/vo/UserData.h"

#include "client/managers/UserPrefs.h"
#include "client/models/AppModel.h"
#include "platform/runtime/KeyValueStore.h"

namespace client {
namespace {

using platform::KeyValueStore;

const std::string ID = "id";
const std::string PASSWORD = "password";
const std::string LAST_MESSAGE_TIME = "lastLobbeyMessageTime";

struct Stores {
    const std::string name = AppModel::instance().descriptor.server + "-user-data";
    KeyValueStore plain = KeyValueStore::open(services().folders.storage, name);
    /// Holds the id a second time, so that a password is never paired with another account's id.
    KeyValueStore secret = KeyValueStore::openProtected(services().folders.storage, name);
};

} // namespace

void UserData::load() {
    if (unsaved_)
        return save();
    const Stores stores;
    const auto storedId = stores.secret.getInt(ID) ? stores.secret.getInt(ID) : stores.plain.getInt(ID);
    if (!storedId)
        return;
    id = *storedId;
    password = stores.secret.getText(PASSWORD).value_or("");
    lastLobbeyMessageTime = stores.plain.getInt(LAST_MESSAGE_TIME).value_or(0);

    if (const auto leftByEarlierBuild = stores.plain.getText(PASSWORD)) {
        password = *leftByEarlierBuild;
        save();
    }
    // An id alone would be refused for ever; without it the server offers the account again by the device's id.
    if (id > 0 && password.empty())
        id = NO_ACCOUNT;
}

void UserData::save() {
    Stores stores;
    stores.secret.set(ID, id);
    stores.secret.set(PASSWORD, password);
    stores.plain.set(ID, id);
    stores.plain.set(LAST_MESSAGE_TIME, lastLobbeyMessageTime);
    stores.plain.remove(PASSWORD);
    unsaved_ = !(stores.secret.flush() && stores.plain.flush());
}

void UserData::clear() {
    Stores stores;
    stores.secret.clear();
    stores.plain.clear();
    unsaved_ = false;
}

void UserData::adopt(Account account) {
    id = account.id;
    password = std::move(account.password);
    save();
}

void UserData::onDispose() {
    if (prefs)
        prefs->dispose();
}

} // namespace client
