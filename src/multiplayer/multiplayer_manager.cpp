/*
 * Runs the turns of a multiplayer level and ends its round. A creature's position in
 * playerControllers is its slot, and the same number indexes names, colours and blocks. Start
 * gathers the creatures, dresses and places them, leaves only slot 0 in control and sets ready_
 * last; until then turns and finishes are ignored. IncreaseTurn advances the counter and
 * NextPlayerTurn moves control to the slot it points at. CreatureFinished closes the round once:
 * it flags the winner, blocks shooting and hands the slot to HandleWinSituation.
 */
#include "multiplayer/multiplayer_manager.h"

#include <cmath>

#include "level/game_manager.h"
#include "level/place_creature.h"
#include "level/player_collider.h"
#include "level/player_controller.h"
#include "multiplayer/handle_win_situation.h"
#include "multiplayer/name_text.h"
#include "multiplayer/player_preferences.h"
#include "platform/core/engine.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shared/tags.h"

namespace brindle {

namespace prefs = multiplayer_prefs;

namespace {

constexpr const char* kReader = "MultiplayerManager";
// Slots count from 0, so player 3 has slot 2 and player 4 has slot 3. Both numbers also select
// that player's stored name and colour.
constexpr int kPlayer3Slot = 2;
constexpr int kPlayer4 = 3;

// The marker is recognised only by being the creature's first child; another child placed before
// it would be switched on and off with the turns instead.
eng::GameObject* turnMarkerOf(eng::GameObject& creature) {
  const auto& children = creature.transform().children();
  return children.empty() ? nullptr : children.front();
}

eng::SpriteRenderer* spriteOf(const PlayerController* controller) {
  return controller ? controller->gameObject().getComponent<eng::SpriteRenderer>() : nullptr;
}

// The setup screen hands the palette to the game manager; until it has, every entry is
// transparent, and a creature tinted with it would vanish.
bool paletteIsSet(const std::array<eng::Color, 6>& palette) {
  // One entry with some opacity is enough to count the palette as set, so single transparent
  // entries do not reject it.
  for (const eng::Color& c : palette)
    if (c.a > 0) return true;
  return false;
}

}  // namespace

int MultiplayerManager::startRotation(float u) {
  // nearbyint rounds halves to even in the default rounding mode; the game never changes it.
  return static_cast<int>(std::nearbyint(3.0f * u));
}

// All four creatures must be in the level even when fewer take part, because names, colours and
// start places are handled for four slots. On another count Start returns with ready_ still false,
// and the turn methods then do nothing.
void MultiplayerManager::Start() {
  playerControllers.clear();
  for (PlayerController* controller : eng::Engine::current().findObjectsOfType<PlayerController>())
    playerControllers.emplace_back(controller);
  if (playerControllers.size() != MAXNUMBEROFPLAYERS) {
    eng::log("MultiplayerManager: the level holds " + std::to_string(playerControllers.size()) + " creatures, not " +
             std::to_string(MAXNUMBEROFPLAYERS) + "; no turns are played");
    return;
  }
  numberOfPlayers = prefs::playerCount(pref::turn_manager::MultiPlayer, kReader);

  eng::Preferences& store = eng::Engine::current().prefs();
  for (int k = 0; k < MAXNUMBEROFPLAYERS; ++k)
    playerNames[static_cast<std::size_t>(k)] = store.getString(pref::nameKey(k), pref::defaultName(k));
  isPlayer3Active = pref::read(store, pref::turn_manager::ActivePlayer3) != 0;
  // Without player 3 the third slot plays under player 4's name (and colour).
  if (!isPlayer3Active) playerNames[kPlayer3Slot] = playerNames[kPlayer4];

  constexpr int kUnpicked = pref::turn_manager::PlayerColor;
  for (int s = 0; s < MAXNUMBEROFPLAYERS; ++s) colourSlot(s, prefs::colorIndex(s, kUnpicked, kReader));
  // Runs after the loop over all slots because it overwrites the colour slot 2 received there.
  // With two players slot 2 does not play, so nothing needs replacing.
  if (!isPlayer3Active && numberOfPlayers >= 3)
    colourSlot(kPlayer3Slot, prefs::colorIndex(kPlayer4, kUnpicked, kReader));

  // Slots without a player lose their whole object, while waiting players lose only their
  // controller and marker and stay in the level. With 3 players, slot 3 disappears and slots 1 and
  // 2 wait for slot 0.
  for (int s = numberOfPlayers; s < MAXNUMBEROFPLAYERS; ++s) controllerAt(s)->gameObject().setActive(false);
  for (int s = 1; s < numberOfPlayers; ++s) setSlotActive(s, false);

  placeOnStartPositions();

  if (eng::GameObject* shootText = eng::Engine::current().findWithTag(tag::ShootText))
    activePlayerText = shootText->getComponent<eng::Text>();
  if (eng::Text* text = activePlayerText.get()) {
    showName(*text, playerNames[0]);
    // The text takes its colour from the sprite, not from the palette, so it matches the creature
    // even when no palette was set up. That needs colourSlot to have run already.
    if (eng::SpriteRenderer* sprite = spriteOf(controllerAt(0))) text->color = sprite->color;
  }
  ready_ = true;
}

// The palette is indexed without a check, so paletteIndex must lie within its six entries. The
// missing palette is logged for slot 0 only, which keeps one cause from filling the log once per
// slot.
void MultiplayerManager::colourSlot(int slot, int paletteIndex) {
  GameManager* manager = GameManager::gameManager.get();
  if (!manager || !paletteIsSet(manager->PlayerColors())) {
    if (slot == 0) eng::log("MultiplayerManager: no player colours were set up; the creatures keep their colour");
    return;
  }
  const eng::Color colour = manager->PlayerColors()[static_cast<std::size_t>(paletteIndex)];
  PlayerController* controller = controllerAt(slot);
  if (eng::SpriteRenderer* sprite = spriteOf(controller)) sprite->color = colour;
  if (auto* trail = controller->gameObject().getComponent<eng::TrailRenderer>()) trail->startColor = colour;
  // The gradient runs from the slot's colour at 0 to black at 0.8 and stays opaque from end to
  // end.
  if (auto* body = controller->gameObject().getComponent<PlayerCollider>())
    body->gradient = eng::Gradient({{colour, 0}, {{0, 0, 0, 1}, 0.8f}}, {{1, 0}, {1, 1}});
}

void MultiplayerManager::placeOnStartPositions() {
  startPositions.clear();
  for (eng::GameObject* place : eng::Engine::current().findGameObjectsWithTag(tag::StartPosition))
    startPositions.emplace_back(place);
  // Placement is all or nothing: with too few places no creature moves, so no two end up sharing
  // one.
  if (startPositions.size() < MAXNUMBEROFPLAYERS) {
    eng::log("MultiplayerManager: the level has " + std::to_string(startPositions.size()) +
             " start places, fewer than " + std::to_string(MAXNUMBEROFPLAYERS) + "; the creatures stay where they are");
    return;
  }
  // A single rotation serves all creatures, so each place gets exactly one. With r = 3 the places
  // 0 to 3 receive slots 3, 0, 1 and 2.
  const int r = startRotation(eng::Engine::current().random().value());
  for (int i = 0; i < MAXNUMBEROFPLAYERS; ++i) {
    PlayerController* controller = controllerAt((r + i) % MAXNUMBEROFPLAYERS);
    const eng::Vec3 place = startPositions[static_cast<std::size_t>(i)]->transform().position();
    PlaceCreature(controller->gameObject(), place);
    // The body took its reset target when the scene started, before this move: a creature
    // that dies must come back at its own start place.
    if (auto* body = controller->gameObject().getComponent<PlayerCollider>()) body->startPosition = place;
  }
}

PlayerController* MultiplayerManager::controllerAt(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(playerControllers.size())) return nullptr;
  return playerControllers[static_cast<std::size_t>(slot)].get();
}

// Compares by address, so a controller that Start did not collect yields -1, which the callers
// treat as not taking part.
int MultiplayerManager::slotOf(const PlayerController& controller) const {
  for (std::size_t s = 0; s < playerControllers.size(); ++s)
    if (playerControllers[s].get() == &controller) return static_cast<int>(s);
  return -1;
}

// Switches the controller component, not the creature's object, so a waiting creature remains in
// the scene.
void MultiplayerManager::setSlotActive(int slot, bool active) {
  PlayerController* controller = controllerAt(slot);
  if (!controller) return;
  controller->setEnabled(active);
  if (eng::GameObject* marker = turnMarkerOf(controller->gameObject())) marker->setActive(active);
}

void MultiplayerManager::NextPlayerTurn() {
  if (!ready_) return;
  // The second remainder keeps the slot from going negative: with 3 players, counter 5 gives 2,
  // and counter -1 gives -1 + 3 = 2 as well. numberOfPlayers must not be 0.
  const int a = ((turnCounter % numberOfPlayers) + numberOfPlayers) % numberOfPlayers;
  PlayerController* next = controllerAt(a);
  if (eng::Text* text = activePlayerText.get()) showName(*text, playerNames[static_cast<std::size_t>(a)]);
  setSlotActive(a, true);
  if (eng::Text* text = activePlayerText.get())
    if (eng::SpriteRenderer* sprite = spriteOf(next)) text->color = sprite->color;
  // When the counter points at the same slot again, switching off the predecessor would take
  // control from the player just activated, hence the comparison.
  if (predecessorPlayersId != a) setSlotActive(predecessorPlayersId, false);
  predecessorPlayersId = a;
  if (auto* animator = next ? next->gameObject().getComponent<eng::Animator>() : nullptr) animator->play("Blink");
}

void MultiplayerManager::IncreaseTurn() {
  turnCounter += 1;
  NextPlayerTurn();
}

// Each block is also noted in blockedByManager_, so keepsBlocked can tell a block set here from
// one that isShootBlocked carries for another reason.
void MultiplayerManager::BlockPlayers() {
  for (int s = 1; s < numberOfPlayers; ++s)
    if (PlayerController* controller = controllerAt(s)) {
      controller->isShootBlocked = true;
      blockedByManager_[static_cast<std::size_t>(s)] = true;
    }
}

// Finds the winner through the multiplayerWinner flag, so the flag must be set before the call;
// with no flag set nothing happens.
void MultiplayerManager::SetWinner() {
  for (int w = 0; w < numberOfPlayers; ++w) {
    PlayerController* controller = controllerAt(w);
    if (!controller || !controller->multiplayerWinner) continue;
    if (HandleWinSituation* result = eng::Engine::current().findObjectOfType<HandleWinSituation>())
      result->HandleWin(w, playerNames);
    else
      eng::log("MultiplayerManager: the level has no round result screen");
  }
}

void MultiplayerManager::CreatureFinished(PlayerController& controller) {
  // The first creature to finish decides the round. roundDecided_ turns away later finishers, so
  // the series gains one win per round, and a controller without a slot cannot win.
  if (!ready_ || roundDecided_ || slotOf(controller) < 0) return;
  roundDecided_ = true;
  controller.multiplayerWinner = true;
  BlockPlayers();
  SetWinner();
  // BlockPlayers leaves slot 0; once the result shows, nobody shoots in this scene.
  for (auto& ref : playerControllers)
    if (PlayerController* c = ref.get()) c->isShootBlocked = true;
}

// After the decision the answer is true for any controller, even one without a slot; before it,
// only for slots that BlockPlayers has marked.
bool MultiplayerManager::keepsBlocked(const PlayerController& controller) const {
  if (roundDecided_) return true;
  const int slot = slotOf(controller);
  return slot >= 0 && blockedByManager_[static_cast<std::size_t>(slot)];
}

ENG_KIND(MultiplayerManager) {
  // Start replaces the startPosition each body took at scene start, so a changed order must still
  // let the bodies go first, or their own position would overwrite the assigned place.
  k.order(MultiplayerManager::kStartOrder);
  k.field("turnCounter", &MultiplayerManager::turnCounter);
  k.field("predecessorPlayersId", &MultiplayerManager::predecessorPlayersId);
  k.field("numberOfPlayers", &MultiplayerManager::numberOfPlayers);
  k.field("isPlayer3Active", &MultiplayerManager::isPlayer3Active);
  k.op("NextPlayerTurn", &MultiplayerManager::NextPlayerTurn);
  k.op("IncreaseTurn", &MultiplayerManager::IncreaseTurn);
  k.op("BlockPlayers", &MultiplayerManager::BlockPlayers);
  k.op("SetWinner", &MultiplayerManager::SetWinner);
}

}  // namespace brindle
