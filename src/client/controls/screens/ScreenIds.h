/*
 * Holds one string constant per screen, so that a misspelt id fails to compile where a misspelt
 * literal would not. The constants are views of literals and own no memory; being constexpr, they
 * are private to each source file that includes them and cause no clash in linking.
 */
#pragma once

#include <string_view>

/// The ids under which the root registers the screens with the navigator.
namespace client {

constexpr std::string_view CHALLENGES_SCREEN = "challengesScreen";
constexpr std::string_view DASHBOARD_SCREEN = "dashboardScreen";
constexpr std::string_view LEAGUES_SCREEN = "leaguesScreen";
constexpr std::string_view BATTLE_SCREEN = "battleScreen";
constexpr std::string_view QUESTS_SCREEN = "questsScreen";
constexpr std::string_view INBOX_SCREEN = "inboxScreen";
constexpr std::string_view ADMIN_SCREEN = "adminScreen";
constexpr std::string_view ISSUES_SCREEN = "issuesScreen";
constexpr std::string_view BANNEDS_SCREEN = "bannedsScreen";
constexpr std::string_view OFFENDS_SCREEN = "offendsScreen";
constexpr std::string_view PLAYERS_SCREEN = "playersScreen";
constexpr std::string_view SPECTATE_SCREEN = "spectateScreen";
constexpr std::string_view SEARCH_CHAT_SCREEN = "searchChatScreen";

} // namespace client
