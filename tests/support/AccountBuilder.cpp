/*
 * Collects what an account should look like as a list of steps and applies them to a server when
 * `build` is called. Apart from the id, the methods queue closures, directly or through
 * `resource`, `pref` and `book`, and no server is touched before `build`. Steps run in the order
 * they were queued, so a later one overrides an earlier one that sets the same thing.
 */
#include "support/AccountBuilder.h"

#include "core/constants/PrefsTypes.h"

namespace tests {

using namespace core::ResourceType;
using server::Account;
using server::Server;

AccountBuilder& AccountBuilder::with(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

AccountBuilder& AccountBuilder::id(int id) {
    id_ = id;
    return *this;
}

AccountBuilder& AccountBuilder::admin() {
    return with([](Server&, Account& account) {
        // This set belongs to the class, not to the account, so the id stays in it until someone
        // empties it.
        core::Player::administrators.ids.insert(account.id());
        account.player().admin = true;
    });
}

AccountBuilder& AccountBuilder::name(std::string name) {
    return with([name](Server&, Account& account) { account.player().nickName = name; });
}

AccountBuilder& AccountBuilder::device(std::string udid) {
    return with(
        [udid](Server& server, Account& account) { server.accounts().noteLogin(account.id(), {.udid = udid}); });
}

AccountBuilder& AccountBuilder::veteran() {
    with([](Server&, Account& account) {
        // Checked when the step runs, so a name queued before `veteran` is kept, and one queued
        // after it replaces the default.
        if (account.player().nickName == core::LoginData::GUEST_NAME)
            account.player().nickName = "Player" + std::to_string(account.id());
    });
    // Queued like other steps: `veteran().wins(1)` ends with one win, `wins(1).veteran()` with
    // six.
    return wins(6).points(100).tutorStep(core::PrefsTypes::T_231_CHALLENGES_SELECTED + 1);
}

AccountBuilder& AccountBuilder::resource(int type, int amount) {
    // Captured by value, since the step runs after this call has returned and its arguments are
    // gone.
    return with([=](Server&, Account& account) { account.player().resources.set(type, amount); });
}

AccountBuilder& AccountBuilder::xp(int amount) {
    return resource(R1_XP, amount);
}

AccountBuilder& AccountBuilder::points(int amount) {
    return resource(R2_POINT, amount);
}

AccountBuilder& AccountBuilder::coins(int amount) {
    return resource(R3_CURRENCY_SOFT, amount);
}

AccountBuilder& AccountBuilder::gems(int amount) {
    return resource(R4_CURRENCY_HARD, amount);
}

AccountBuilder& AccountBuilder::tickets(int amount) {
    return resource(R6_TICKET, amount);
}

AccountBuilder& AccountBuilder::wins(int count) {
    return resource(R12_BATTLES, count).resource(R13_BATTLES_WINS, count);
}

AccountBuilder& AccountBuilder::card(int type, int level, int copies) {
    // The copies are stored as a resource under the card's own type. The card itself needs the
    // account's game, so it can be made only when the step runs.
    return resource(type, copies).with([=](Server&, Account& account) {
        account.player().cards.set(type, std::make_shared<core::Card>(account.game(), type, level));
    });
}

AccountBuilder& AccountBuilder::pref(int key, std::string value) {
    return with([=](Server&, Account& account) { account.player().prefs.set(key, value); });
}

AccountBuilder& AccountBuilder::tutorStep(int step) {
    return pref(core::PrefsTypes::TUTOR, std::to_string(step));
}

AccountBuilder& AccountBuilder::locale(std::string locale) {
    return pref(core::PrefsTypes::SETTINGS_4_LOCALE, std::move(locale));
}

AccountBuilder& AccountBuilder::book(int slot, int book, std::optional<std::chrono::seconds> left) {
    return with([=](Server& server, Account& account) {
        core::ExchangeItem& item = account.game().exchanger->items.at(slot);
        item.setBook(book, account.player().get_arena());
        // Without a time left the end is 0, which marks a book still waiting. Otherwise it counts
        // from the server's clock in seconds: at 1000, an hour gives 4600 and the -1 of
        // `readyBook` gives 999, already past.
        item.expiredAt = left ? server.now() + static_cast<int>(left->count()) : 0;
    });
}

AccountBuilder& AccountBuilder::waitingBook(int slot, int kind) {
    return book(slot, kind, std::nullopt);
}

AccountBuilder& AccountBuilder::openingBook(int slot, int kind, std::chrono::seconds left) {
    return book(slot, kind, left);
}

AccountBuilder& AccountBuilder::readyBook(int slot, int kind) {
    return book(slot, kind, std::chrono::seconds(-1));
}

AccountBuilder& AccountBuilder::banned(int mode, std::chrono::seconds length, std::string message) {
    return with([=](Server& server, Account& account) { server.bans().add(account.id(), {mode, length, message}); });
}

Credentials AccountBuilder::build(Server& server) const {
    Credentials credentials;
    // Creation, steps and password share one transaction, and the password is issued last. The
    // steps stay in the builder, so it can be used to build again.
    server.transact([&] {
        Account& account = server.accounts().create(id_);
        for (const Step& step : steps_)
            step(server, account);
        credentials = {account.id(),
                       server.accounts().issuePassword(account.id(), server::Accounts::Delivery::Certain)};
    });
    return credentials;
}

} // namespace tests
