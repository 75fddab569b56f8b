/*
 * Runs the multiplayer setup screen: it shows the stored names and colours, follows joins, leaves,
 * colour picks and ready clicks, and starts the level once the number of ready flags equals the
 * number of players taking part. Start has to copy the swatch colours into playerColors before a
 * panel is tinted, because tints are looked up there by palette index. A join or leave writes the
 * player count to the preferences at once, whereas names and colours stay in the input fields and
 * in playerColorNr until CheckIfAllReady stores them.
 */
#include "multiplayer/multiplayer_player_select.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "level/game_manager.h"
#include "multiplayer/mulitplayer_match_statistic.h"
#include "multiplayer/multiplayr_level_select.h"
#include "multiplayer/player_preferences.h"
#include "platform/core/engine.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace brindle {

namespace prefs = multiplayer_prefs;

namespace {

constexpr const char* kReader = "MultiplayerPlayerSelect";
// Players count from 0, so the third player has index 2 in the per-player arrays.
constexpr int kPlayer3 = 2;
constexpr int kPlayer4 = 3;

// Guards the arrays of four in the methods that take or hold a player index from outside: 0 to 3
// pass.
bool isPlayer(int player) { return player >= 0 && player < MultiplayerPlayerSelect::kPlayers; }

std::string describe(eng::Color c) {
  char line[64];
  std::snprintf(line, sizeof line, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(c.r), static_cast<double>(c.g),
                static_cast<double>(c.b), static_cast<double>(c.a));
  return line;
}

bool shown(const eng::GameObject* object) { return object && object->activeSelf(); }

void show(eng::GameObject* object, bool visible) {
  if (object) object->setActive(visible);
}

}  // namespace

void MultiplayerPlayerSelect::Start() {
  // The stored count goes back to 2 whenever the screen starts, whatever an earlier visit left
  // there; joinOrLeave overwrites it with playerNR on each change.
  eng::Engine::current().prefs().setInt(pref::MultiPlayer, 2);
  // Must run before SetSavedColors, which reads this palette. A swatch that is not set leaves its
  // entry unchanged.
  for (int i = 0; i < kPaletteSize; ++i)
    if (eng::Image* swatch = playerColorsImage[static_cast<std::size_t>(i)].get())
      playerColors[static_cast<std::size_t>(i)] = swatch->color;
  FillNameIntoInputFields(storedNames());
  if (GameManager* manager = GameManager::gameManager.get()) manager->PlayerColors(playerColors);
  for (const eng::Color& c : playerColors) eng::log(describe(c));
  // colorIndex returns only 0 to 5, which is why SetSavedColors can index the palette without a
  // check of its own.
  for (int k = 0; k < kPlayers; ++k) {
    const std::size_t slot = static_cast<std::size_t>(k);
    playerColorNr[slot] = prefs::colorIndex(k, pref::player_setup::PlayerColors[slot], kReader);
  }
  SetSavedColors();
}

// A player without a stored name gets the default name, so the fields are filled on the first
// visit too.
std::array<std::string, MultiplayerPlayerSelect::kPlayers> MultiplayerPlayerSelect::storedNames() const {
  std::array<std::string, kPlayers> names;
  for (int k = 0; k < kPlayers; ++k)
    names[static_cast<std::size_t>(k)] =
        eng::Engine::current().prefs().getString(pref::nameKey(k), pref::defaultName(k));
  return names;
}

void MultiplayerPlayerSelect::FillNameIntoInputFields(const std::array<std::string, kPlayers>& names) {
  for (std::size_t k = 0; k < names.size(); ++k)
    if (eng::InputField* field = inputFields[k].get()) field->setText(names[k]);
}

void MultiplayerPlayerSelect::SetSavedColors() {
  for (int k = 0; k < kPlayers; ++k)
    tintPlayer(k, playerColors[static_cast<std::size_t>(playerColorNr[static_cast<std::size_t>(k)])]);
}

// Changes only what is on screen; the chosen index lives in playerColorNr. The caller must pass a
// player from 0 to 3, while parts that are not set are skipped.
void MultiplayerPlayerSelect::tintPlayer(int player, eng::Color color) {
  const auto k = static_cast<std::size_t>(player);
  if (eng::Image* panel = playerImage[k].get()) panel->color = color;
  if (eng::Text* label = textDefaultColor[k].get()) label->color = color;
  if (eng::Text* name = textNameColor[k].get()) name->color = color;
}

void MultiplayerPlayerSelect::ActivateDeactivatePlayer3() {
  joinOrLeave(kPlayer3, canvasPlayer3.get(), canvasButtonPlayer3.get());
}

void MultiplayerPlayerSelect::ActivateDeactivatePlayer4() {
  joinOrLeave(kPlayer4, canvasPlayer4.get(), canvasButtonPlayer4.get());
}

// The visibility of the add panel decides the direction, so the same call serves joining and
// leaving. From two players, a join shows the player's panel and stores 3; the next call hides it
// again and stores 2.
void MultiplayerPlayerSelect::joinOrLeave(int player, eng::GameObject* panel, eng::GameObject* addPanel) {
  const auto k = static_cast<std::size_t>(player);
  if (shown(addPanel)) {
    playerNR += 1;
    show(panel, true);
    show(addPanel, false);
  } else {
    playerNR -= 1;
    // A player who leaves is no longer ready, so the ready count still matches.
    readyClick[k] = false;
    if (eng::Image* mark = readyImage[k].get()) mark->gameObject().setActive(false);
    show(addPanel, true);
    show(panel, false);
  }
  eng::Engine::current().prefs().setInt(pref::MultiPlayer, playerNR);
  CheckIfPlayer3isActive();
}

// Needed because the count alone does not say who the third player is: if player 4 joins without
// player 3, playerNR is 3 but player 3's panel is hidden, so 0 is stored. Below three players the
// stored flag is left as it was.
void MultiplayerPlayerSelect::CheckIfPlayer3isActive() {
  if (playerNR < 3) return;
  if (shown(canvasPlayer3.get())) {
    eng::Engine::current().prefs().setInt(pref::ActivePlayer3, 1);
    eng::log("Set Player 3 Active");
  } else {
    eng::Engine::current().prefs().setInt(pref::ActivePlayer3, 0);
    eng::log("Set Player 3 Inactive");
  }
}

void MultiplayerPlayerSelect::ActivateDeactiveLevelSelection() {
  if (eng::GameObject* panel = canvasLevelSelection.get()) panel->setActive(!panel->activeSelf());
}

void MultiplayerPlayerSelect::PlayerReady(int player) {
  eng::log("Player Ready: " + std::to_string(player));
  if (!isPlayer(player)) return;
  const auto k = static_cast<std::size_t>(player);
  // A second click takes the ready state back. The mark is flipped from its own state, not set
  // from the flag, so the two must start out in agreement; leaving clears both together.
  readyClick[k] = !readyClick[k];
  if (eng::Image* mark = readyImage[k].get()) mark->gameObject().setActive(!mark->gameObject().activeSelf());
  CheckIfAllReady();
}

void MultiplayerPlayerSelect::CheckIfAllReady() {
  eng::log("Check if all Ready");
  // Compares the flags with the number of players, not player by player: with three players and
  // flags 1, 1, 0, 0 the count is 2 and nothing loads. This works because a leaving player's flag
  // is cleared.
  for (bool ready : readyClick)
    if (ready) ++readyPlayers;
  if (readyPlayers != playerNR) {
    // The counter is a member, so it has to return to 0 here; otherwise the next click would add
    // its flags to the old sum.
    readyPlayers = 0;
    return;
  }
  eng::log("Load Level");
  eng::Preferences& store = eng::Engine::current().prefs();
  // All four, also for players who do not take part.
  for (int k = 0; k < kPlayers; ++k) store.setString(pref::nameKey(k), GetName(k));
  for (int k = 0; k < kPlayers; ++k) store.setInt(pref::colorKey(k), playerColorNr[static_cast<std::size_t>(k)]);
  if (MulitplayerMatchStatistic* statistics = MulitplayerMatchStatistic::mulitplayerMatchStatistic.get()) {
    // Read back after the writes above, so the statistics get the names as stored, with empty
    // fields already replaced by default names.
    const auto names = storedNames();
    statistics->SetNames(std::vector<std::optional<std::string>>(names.begin(), names.end()));
    statistics->ResetMatchWins();
    statistics->Save();
  } else {
    eng::log("MultiplayerPlayerSelect: no match statistics are running; the series is not recorded");
  }
  // Locked before the load, so these buttons cannot change a ready flag once the choices are
  // stored.
  for (auto& button : readyButton)
    if (eng::Button* b = button.get()) b->setInteractable(false);
  if (MultiplayrLevelSelect* levels = multiLevelSelect.get()) levels->LoadLevel();
}

std::string MultiplayerPlayerSelect::GetName(int player) const {
  // A bad index and a field that is not set both become empty text, and so end in the default
  // name.
  const eng::InputField* field = isPlayer(player) ? inputFields[static_cast<std::size_t>(player)].get() : nullptr;
  const std::string text = field ? field->text : std::string();
  return text.empty() ? pref::defaultName(player) : text;
}

// First half of a colour pick: nothing changes on screen until SelectPlayer names the player and
// applies it. The colour stays remembered, so selecting a second player gives that one the same
// colour.
void MultiplayerPlayerSelect::SelectColor(int color) { tempColor = color; }

void MultiplayerPlayerSelect::SelectPlayer(int player) {
  tempPlayer = player;
  SetColor();
}

void MultiplayerPlayerSelect::SetColor() {
  // The two halves come from separate calls, so both are tested before they index an array; a
  // colour of 6, for example, is logged and the old one stays.
  if (!isPlayer(tempPlayer) || tempColor < 0 || tempColor >= kPaletteSize) {
    eng::log("MultiplayerPlayerSelect: no colour " + std::to_string(tempColor) + " for player " +
             std::to_string(tempPlayer));
    return;
  }
  playerColorNr[static_cast<std::size_t>(tempPlayer)] = tempColor;
  tintPlayer(tempPlayer, playerColors[static_cast<std::size_t>(tempColor)]);
}

// readyPlayers, playerColors, tempPlayer and tempColor are not registered here: they are working
// values of the running screen.
ENG_KIND(MultiplayerPlayerSelect) {
  k.field("playerNR", &MultiplayerPlayerSelect::playerNR);
  k.field("readyClick", &MultiplayerPlayerSelect::readyClick);
  k.field("readyImage", &MultiplayerPlayerSelect::readyImage);
  k.field("playerImage", &MultiplayerPlayerSelect::playerImage);
  k.field("textDefaultColor", &MultiplayerPlayerSelect::textDefaultColor);
  k.field("textNameColor", &MultiplayerPlayerSelect::textNameColor);
  k.field("inputFields", &MultiplayerPlayerSelect::inputFields);
  k.field("readyButton", &MultiplayerPlayerSelect::readyButton);
  k.field("canvasLevelSelection", &MultiplayerPlayerSelect::canvasLevelSelection);
  k.field("canvasPlayer3", &MultiplayerPlayerSelect::canvasPlayer3);
  k.field("canvasPlayer4", &MultiplayerPlayerSelect::canvasPlayer4);
  k.field("canvasButtonPlayer3", &MultiplayerPlayerSelect::canvasButtonPlayer3);
  k.field("canvasButtonPlayer4", &MultiplayerPlayerSelect::canvasButtonPlayer4);
  k.field("multiLevelSelect", &MultiplayerPlayerSelect::multiLevelSelect);
  k.field("playerColorNr", &MultiplayerPlayerSelect::playerColorNr);
  k.field("playerColorsImage", &MultiplayerPlayerSelect::playerColorsImage);
  k.op("ActivateDeactivatePlayer3", &MultiplayerPlayerSelect::ActivateDeactivatePlayer3);
  k.op("ActivateDeactivatePlayer4", &MultiplayerPlayerSelect::ActivateDeactivatePlayer4);
  k.op("ActivateDeactiveLevelSelection", &MultiplayerPlayerSelect::ActivateDeactiveLevelSelection);
  k.op("PlayerReady", &MultiplayerPlayerSelect::PlayerReady);
  k.op("SelectColor", &MultiplayerPlayerSelect::SelectColor);
  k.op("SelectPlayer", &MultiplayerPlayerSelect::SelectPlayer);
  k.op("SetColor", &MultiplayerPlayerSelect::SetColor);
  k.op("CheckIfAllReady", &MultiplayerPlayerSelect::CheckIfAllReady);
  k.op("CheckIfPlayer3isActive", &MultiplayerPlayerSelect::CheckIfPlayer3isActive);
  k.op("SetSavedColors", &MultiplayerPlayerSelect::SetSavedColors);
}

}  // namespace brindle
