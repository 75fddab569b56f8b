// The preference keys as the stored files spell them, and the default each reader falls back
// to: a misspelt key or a reader's wrong default loses the player's settings without a sound.
#include "shared/preference_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/preferences.h"

namespace {

namespace pref = brindle::pref;

// One reader's view of a key: the key as spelt in the store and the value that reader gets when
// nothing is stored. The reader's name serves only to label a failure.
struct IntCase {
  const char* reader;
  pref::IntRead read;
  const char* key;
  int otherwise;
};

// Several readers share a key but each brings its own default, so they are listed one by one.
// Language is the case to watch: the options fall back to 0 while every other reader in the table
// falls back to 10.
TEST(PreferenceKeys, EachIntReadFindsItsKeyAndFallsBackToItsReadersDefault) {
  const std::vector<IntCase> cases = {
      {"options music", pref::options::MusicOn, "MusicOn", 1},
      {"story music", pref::story_screens::MusicOn, "MusicOn", 1},
      {"options sound", pref::options::SoundOn, "SoundOn", 1},
      {"shot control sound", pref::shot_control::SoundOn, "SoundOn", 1},
      {"star rating sound", pref::star_rating::SoundOn, "SoundOn", 1},
      {"level select sound", pref::level_select::SoundOn, "SoundOn", 1},
      {"options control", pref::options::ControlOn, "ControlOn", 0},
      {"shot control control", pref::shot_control::ControlOn, "ControlOn", 0},
      {"options shot path", pref::options::ShotPathOn, "ShotPathOn", 1},
      {"shot path", pref::shot_path::ShotPathOn, "ShotPathOn", 1},
      {"colour page", pref::colour_page::PlayerColor, "PlayerColor", 0},
      {"shot control colour", pref::shot_control::PlayerColor, "PlayerColor", 0},
      {"creature body colour", pref::creature_body::PlayerColor, "PlayerColor", 0},
      {"options language", pref::options::Language, "Language", 0},
      {"story language", pref::story_screens::Language, "Language", 10},
      {"tutorial language", pref::tutorials::Language, "Language", 10},
      {"reminder language", pref::reminders::Language, "Language", 10},
      {"level screen language", pref::level_screens::Language, "Language", 10},
      {"level select language", pref::level_select::Language, "Language", 10},
      {"progress warning language", pref::progress_warning::Language, "Language", 10},
      {"options language set", pref::options::LanguageSet, "LanguageSet", 0},
      {"turn manager players", pref::turn_manager::MultiPlayer, "MultiPlayer", 2},
      {"round result players", pref::round_result::MultiPlayer, "MultiPlayer", 2},
      {"turn manager player 3", pref::turn_manager::ActivePlayer3, "ActivePlayer3", 0},
  };
  for (const IntCase& c : cases) {
    // A new store for each case, because many rows share a key and the 77 written for one would
    // hide the default of the next.
    eng::Preferences store;
    EXPECT_EQ(pref::read(store, c.read), c.otherwise) << c.reader;
    // The key is written out literally, not taken from the read under test, so a misspelling there
    // is caught. 77 equals none of the defaults, so getting it back proves that the stored value
    // was found.
    store.setInt(c.key, 77);
    EXPECT_EQ(pref::read(store, c.read), 77) << c.reader;
  }
}

// The date is kept as plain text and comes back character for character; an empty string means
// that none is stored.
TEST(PreferenceKeys, TheSaveDateReadsAsEmptyUntilACloudWriteStoresIt) {
  eng::Preferences store;
  EXPECT_EQ(pref::read(store, pref::options::SaveDate), "");
  store.setString("SaveDate", "12/24/2026 18:30:05");
  EXPECT_EQ(pref::read(store, pref::options::SaveDate), "12/24/2026 18:30:05");
}

// Players are counted from 0 in the code but from 1 in the stored keys, so index 0 reads
// "Player1Name" and index 3 "Player4Name". Shifting either side would give the players each
// other's settings.
TEST(PreferenceKeys, PlayersOneToFourHaveTheirOwnNameAndColourKeys) {
  struct Row {
    const char* name;
    const char* color;
    const char* defaultName;
    int setupColor;
  };
  const Row rows[] = {{"Player1Name", "Player1Color", "Player1", 3},
                      {"Player2Name", "Player2Color", "Player2", 1},
                      {"Player3Name", "Player3Color", "Player3", 2},
                      {"Player4Name", "Player4Color", "Player4", 5}};
  for (int player = 0; player < 4; ++player) {
    const Row& row = rows[player];
    EXPECT_EQ(pref::nameKey(player), row.name);
    EXPECT_EQ(pref::colorKey(player), row.color);
    EXPECT_EQ(pref::defaultName(player), row.defaultName);
    // The setup screen has a different default colour for each player: 3, 1, 2 and 5.
    EXPECT_EQ(pref::player_setup::PlayerColors[static_cast<std::size_t>(player)], row.setupColor) << row.name;
  }
  // The turn manager has a single default for all players, 0, which is none of the four setup
  // colours. Its fallback therefore differs from the setup screen's when no colour is stored.
  EXPECT_EQ(pref::turn_manager::PlayerColor, 0);
}

}  // namespace
