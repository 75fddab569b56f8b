#pragma once
// Every key the game keeps in the preference store, and the default each reader passes.
// Readers of one key do not agree on its default (the options screen reads "Language" as 0
// so it can tell a first start, every screen with texts reads it as English), so a read is
// the pair of key and default, named after its reader: read(prefs, options::Language).
// Writers use the bare key. Values are not checked here; their readers bring them into range.
#include <array>
#include <string>
#include <string_view>

#include "shared/language_numbers.h"

namespace eng {
class Preferences;
}

namespace brindle::pref {

struct IntRead {
  std::string_view key;
  int otherwise;
};
struct StringRead {
  std::string_view key;
  std::string_view otherwise;
};

[[nodiscard]] int read(const eng::Preferences& store, IntRead what);
[[nodiscard]] std::string read(const eng::Preferences& store, StringRead what);

// 1 music on, otherwise muted.
inline constexpr std::string_view MusicOn = "MusicOn";
// 1 sound effects on.
inline constexpr std::string_view SoundOn = "SoundOn";
// Inverted aiming: any value but 0 for the shot control, 1 for the options screen's switch.
inline constexpr std::string_view ControlOn = "ControlOn";
// 1 draws the aimed path of a shot.
inline constexpr std::string_view ShotPathOn = "ShotPathOn";
// Index 0 to 7 into the game manager's single-player colours.
inline constexpr std::string_view PlayerColor = "PlayerColor";
// A language number (shared/language_numbers.h).
inline constexpr std::string_view Language = "Language";
// 1 once the first-start language rule has run.
inline constexpr std::string_view LanguageSet = "LanguageSet";
// Date and time of the last successful cloud write, as shown.
inline constexpr std::string_view SaveDate = "SaveDate";
// 1 keeps the camera at rest when the factory blows up.
inline constexpr std::string_view ReduceMotion = "ReduceMotion";
// The names of the extra keys that shoot and go back ("K", "Tab"), empty for none.
inline constexpr std::string_view ShootKey = "ShootKey";
inline constexpr std::string_view BackKey = "BackKey";
// The number of players of a multiplayer round, 2 to 4.
inline constexpr std::string_view MultiPlayer = "MultiPlayer";
// 1 when player 3 takes part.
inline constexpr std::string_view ActivePlayer3 = "ActivePlayer3";

// "Player1Name" for player 0 up to "Player4Name" for player 3.
[[nodiscard]] std::string nameKey(int player);
// "Player1Color" for player 0 up to "Player4Color" for player 3: palette index 0 to 5.
[[nodiscard]] std::string colorKey(int player);
// "Player1" for player 0 up to "Player4" for player 3: a name nobody has typed yet.
[[nodiscard]] std::string defaultName(int player);

namespace options {
inline constexpr IntRead MusicOn{pref::MusicOn, 1};
inline constexpr IntRead SoundOn{pref::SoundOn, 1};
inline constexpr IntRead ControlOn{pref::ControlOn, 0};
inline constexpr IntRead ShotPathOn{pref::ShotPathOn, 1};
inline constexpr IntRead ReduceMotion{pref::ReduceMotion, 0};
// 0: no language yet, until the first-start rule has taken the device's.
inline constexpr IntRead Language{pref::Language, 0};
inline constexpr IntRead LanguageSet{pref::LanguageSet, 0};
inline constexpr StringRead SaveDate{pref::SaveDate, ""};
}  // namespace options

namespace colour_page {
inline constexpr IntRead PlayerColor{pref::PlayerColor, 0};
}

// The intro, the end screens and the video's end.
namespace story_screens {
inline constexpr IntRead MusicOn{pref::MusicOn, 1};
inline constexpr IntRead Language{pref::Language, language::English};
}  // namespace story_screens

// The tips and the control line under them.
namespace tutorials {
inline constexpr IntRead Language{pref::Language, language::English};
}

namespace reminders {
inline constexpr IntRead Language{pref::Language, language::English};
}

namespace shot_control {
inline constexpr IntRead SoundOn{pref::SoundOn, 1};
inline constexpr IntRead ControlOn{pref::ControlOn, 0};
inline constexpr IntRead PlayerColor{pref::PlayerColor, 0};
}  // namespace shot_control

namespace shot_path {
inline constexpr IntRead ShotPathOn{pref::ShotPathOn, 1};
}

// The factory's shake.
namespace factory {
inline constexpr IntRead ReduceMotion{pref::ReduceMotion, 0};
}

// The extra keys, as the back key and the shot control look them up.
namespace extra_keys {
inline constexpr StringRead ShootKey{pref::ShootKey, ""};
inline constexpr StringRead BackKey{pref::BackKey, ""};
}  // namespace extra_keys

namespace star_rating {
inline constexpr IntRead SoundOn{pref::SoundOn, 1};
}

// The creature's colour, as the game manager looks it up for the creature body.
namespace creature_body {
inline constexpr IntRead PlayerColor{pref::PlayerColor, 0};
}

// The level's own texts: the quit dialog and the level number.
namespace level_screens {
inline constexpr IntRead Language{pref::Language, language::English};
}

// The level select: the chapter lock hint and the locked level's knock.
namespace level_select {
inline constexpr IntRead Language{pref::Language, language::English};
inline constexpr IntRead SoundOn{pref::SoundOn, 1};
}  // namespace level_select

// The warning that progress cannot be saved.
namespace progress_warning {
inline constexpr IntRead Language{pref::Language, language::English};
}

namespace player_setup {
// The colours of players 1 to 4 before anyone has picked one.
inline constexpr std::array<int, 4> PlayerColors{3, 1, 2, 5};
}  // namespace player_setup

namespace turn_manager {
inline constexpr IntRead MultiPlayer{pref::MultiPlayer, 2};
inline constexpr IntRead ActivePlayer3{pref::ActivePlayer3, 0};
inline constexpr int PlayerColor = 0;
}  // namespace turn_manager

namespace round_result {
inline constexpr IntRead MultiPlayer{pref::MultiPlayer, 2};
}

}  // namespace brindle::pref
