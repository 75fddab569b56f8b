// The warning that progress is not being kept, where a player meets it: after a win in a
// level, and on the start screen, in the player's language.
#include "progress/progress_warning.h"

#include <gtest/gtest.h>

#include "cloud_test_support.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "progress/nrbf/player_data_codec.h"
#include "shared/language_numbers.h"
#include "support/succeeded.h"
#include "support/test_file_calls.h"

namespace {

using level_test::GameRun;

// Only root objects are looked at, and null means that none carries the name. The tests use null
// both for "not shown yet" and for "gone again".
eng::GameObject* warningIn(eng::Engine& engine) {
  for (eng::GameObject* root : engine.rootObjects())
    if (root->name == "ProgressWarning") return root;
  return nullptr;
}

// The loop returns in its first pass, so this is the first Text found, or an empty string if there
// is none. The pointer must not be null, so assert that first.
std::string warningText(eng::GameObject* warning) {
  for (eng::Text* text : warning->getComponentsInChildren<eng::Text>()) return text->text;
  return {};
}

TEST(ProgressWarning, AWinThatCannotBeSavedIsToldOnceInThePlayersLanguageAndTheToastGoes) {
  GameRun run;
  run.engine().prefs().setInt("Language", brindle::language::German);
  ASSERT_TRUE(testing_support::succeeded(
      eng::writeFileAtomically(run.saveFile(), brindle::encodePlayerData(brindle::freshPlayerData()))));
  // The good save file is written before the fault is set, so a valid file lies on disk that
  // cannot be opened when the level loads.
  testing_support::TestFileCalls calls;
  calls.failWith(testing_support::FileCall::Open, "GameSav120.dat", EACCES);
  run.load("Level_3");
  run.driver().step(2);
  ASSERT_EQ(warningIn(run.engine()), nullptr);
  cloud_test::win(run);
  eng::GameObject* warning = warningIn(run.engine());
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warningText(warning), "Fortschritt kann nicht gespeichert werden");
  run.driver().stepSeconds(brindle::kProgressWarningSeconds + 0.5);
  EXPECT_EQ(warningIn(run.engine()), nullptr);
  // The fault still holds here, so this save fails too, and the missing warning shows that a
  // second failure stays silent.
  cloud_test::saves().Save();
  EXPECT_EQ(warningIn(run.engine()), nullptr) << "told once per run";
}

TEST(ProgressWarning, OnTheStartScreenItIsTheOptionsOwnToastInEverySixLanguages) {
  struct Case {
    int language;
    const char* text;
  } cases[] = {{brindle::language::English, "Progress cannot be saved"},
               {brindle::language::German, "Fortschritt kann nicht gespeichert werden"},
               {brindle::language::Spanish, "No se puede guardar el progreso"},
               {brindle::language::French, "La progression ne peut pas être enregistrée"},
               {brindle::language::Italian, "Impossibile salvare i progressi"},
               {brindle::language::Portuguese, "Não é possível salvar o progresso"},
               {7, "Progress cannot be saved"}};
  // The last row has a plain 7 as its language and expects the English text.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    GameRun run;
    run.engine().prefs().setInt("Language", c.language);
    run.engine().prefs().setInt("LanguageSet", 1);
    run.load("StartScreen");
    cloud_test::Toasts toasts(run);
    // Two seconds pass first, so that toasts from the start of the screen do not enter the exact
    // list comparison below.
    toasts.over(2);
    brindle::warnProgressCannotBeSaved();
    EXPECT_EQ(toasts.over(1), std::vector<std::string>{c.text});
    EXPECT_EQ(warningIn(run.engine()), nullptr);
  }
}

}  // namespace
