// Player names as the setup screen, the level and the round result show them: typing into a
// field replaces the name it shows; a stored name of any length or with tabs and line breaks
// is kept whole and written back unchanged, and is drawn on one line cut with "…" at its
// place's width, measuring no more of it than fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "multiplayer/multiplayer_player_select.h"
#include "multiplayer_test_support.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/user_interface.h"

namespace {

using multiplayer_test::MatchRun;

constexpr const char* kEllipsis = "\xE2\x80\xA6";

// A painter that draws nothing and notes the longest text it was handed. Every character
// is half the font size wide.
class NotingPainter : public eng::UiPainter {
 public:
  std::size_t longest = 0;
  void fillRect(const eng::UiRect&, eng::Color) override {}
  void drawSprite(const std::string&, const eng::UiRect&, const eng::UiRect&, eng::Color) override {}
  eng::Vec2 spriteSize(const std::string&) override { return {}; }
  void drawPixels(const eng::PixelImage&, const eng::UiRect&, const eng::UiRect&, eng::Color) override {}
  void drawText(const eng::TextRun& run) override { longest = std::max(longest, run.text.size()); }
  eng::Vec2 measureText(const std::string&, int pixelSize, const std::string& text) override {
    longest = std::max(longest, text.size());
    return {static_cast<float>(eng::utf8Length(text)) * static_cast<float>(pixelSize) / 2,
            static_cast<float>(pixelSize)};
  }
};

bool endsWithEllipsis(const std::string& s) { return s.size() >= 3 && s.compare(s.size() - 3, 3, kEllipsis) == 0; }

// The text drawn cut, on one line, no wider than its place.
void expectDrawnCut(MatchRun& run, NotingPainter& painter, const eng::Text& text, const char* what) {
  SCOPED_TRACE(what);
  auto at = eng::placementOf(text.gameObject(), run.engine().screenWidth(), run.engine().screenHeight());
  ASSERT_TRUE(at);
  const eng::FittedLine& line = text.lastFit();
  EXPECT_TRUE(line.cut);
  EXPECT_TRUE(endsWithEllipsis(line.shown)) << line.shown;
  EXPECT_EQ(line.shown.find_first_of("\t\n\r"), std::string::npos);
  EXPECT_GT(line.characters, 0);
  const eng::Vec2 size = painter.measureText("", text.pixelSize(at->pixelsPerUnit()), line.shown);
  EXPECT_LE(size.x, at->screen().width);
}

TEST(PlayerNames, TypingIntoANameFieldReplacesTheNameItShows) {
  MatchRun run;
  run.openSetup();
  auto* select = run.driver().get<brindle::MultiplayerPlayerSelect>();
  ASSERT_NE(select, nullptr);
  run.click("Setup/Player1/Name");
  eng::InputField* field = select->inputFields[0].get();
  ASSERT_TRUE(field->isFocused());
  EXPECT_EQ(field->text, "Player1");  // selected, still the stored name
  run.engine().input().queueText("A");
  run.driver().step();
  run.engine().input().queueText("nn");
  run.driver().step();
  EXPECT_EQ(field->text, "Ann");
  run.click("Setup/Player1/Ready");
  run.click("Setup/Player2/Ready");
  EXPECT_EQ(run.engine().prefs().getString("Player1Name", ""), "Ann");
  EXPECT_EQ(run.engine().prefs().getString("Player2Name", ""), "Player2");
}

TEST(PlayerNames, LongOrOddStoredNamesAreKeptWholeDrawnCutAndWrittenBackUnchanged) {
  const std::string huge(60000, 'W');
  const std::string tabbed = "Ann\tLee\nthe second line";
  const std::string longer = "Bartholomew Fitzgerald-Smythe";  // beyond the field's 16 characters
  MatchRun run;
  run.engine().prefs().setString("Player1Name", huge);
  run.engine().prefs().setString("Player2Name", tabbed);
  run.engine().prefs().setString("Player3Name", longer);
  run.openSetup();
  auto* select = run.driver().get<brindle::MultiplayerPlayerSelect>();
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->inputFields[0]->text, huge);
  EXPECT_EQ(select->inputFields[1]->text, tabbed);
  EXPECT_EQ(select->inputFields[2]->text, longer);
  NotingPainter painter;
  run.engine().extension<eng::UserInterface>().draw(painter);
  EXPECT_LT(painter.longest, 400u);
  expectDrawnCut(run, painter, *select->inputFields[0]->textComponent, "the first field");
  expectDrawnCut(run, painter, *select->inputFields[1]->textComponent, "the second field");
  run.click("Setup/Player1/Ready");
  run.click("Setup/Player2/Ready");
  EXPECT_EQ(run.engine().prefs().getString("Player1Name", ""), huge);
  EXPECT_EQ(run.engine().prefs().getString("Player2Name", ""), tabbed);
  EXPECT_EQ(run.engine().prefs().getString("Player3Name", ""), longer);
}

TEST(PlayerNames, TheTurnTextTheRoundWinnerAndTheRankingDrawAHugeNameCut) {
  const std::string huge(60000, 'W');
  MatchRun run;
  run.openLevel(0, {{"MultiPlayer", 2}}, {{"Player1Name", huge}, {"Player2Name", "Bo\tBo\nBo Bo Bo Bo Bo Bo Bo Bo"}});
  NotingPainter painter;
  auto& ui = run.engine().extension<eng::UserInterface>();
  ui.draw(painter);
  eng::Text* turn = run.manager()->activePlayerText.get();
  ASSERT_NE(turn, nullptr);
  EXPECT_EQ(turn->text, huge);
  expectDrawnCut(run, painter, *turn, "the turn text");
  run.passTurn();
  ui.draw(painter);
  expectDrawnCut(run, painter, *turn, "the turn text of the second player");

  run.slot(0)->multiplayerWinner = true;
  run.manager()->SetWinner();
  run.driver().step();
  ui.draw(painter);
  expectDrawnCut(run, painter, *run.result()->roundWinner, "the round winner");
  expectDrawnCut(run, painter, *run.result()->playerNamesText[1], "rank 1");
  EXPECT_LT(painter.longest, 400u);
}

}  // namespace
