/*
 * Checks the text format for recorded input from end to end. Lines are parsed into events, or
 * refused with the file name and line number; a replay written as text must parse back to an equal
 * one; and files are loaded from disk under the same rules. The player then hands events to an
 * Input as their times come due, and each beginFrame makes them visible as that frame's input.
 * Small helper functions build the expected events, and whole events are compared rather than
 * single fields.
 */
#include "platform/input/replay.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "support/temp_dir.h"

namespace {

using eng::Key;
using eng::ReplayEvent;
using eng::TouchPhase;
using eng::Vec2;
using Kind = ReplayEvent::Kind;

// The tail of the key list in the "unknown key" message, shared by the two tests that expect it.
// It is a macro of plain literals so that the compiler can join it to the text on either side. A
// key added to the parser's list must be added here in the same position.
#define KNOWN_EXTRA_KEYS                                                                                             \
  "B, C, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, T, U, V, X, Y, Z, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, Tab, LeftShift, " \
  "RightShift, LeftCtrl, RightCtrl"

// These helpers fill the fields that their kind of event does not use with fixed values, so an
// expected event and a parsed one can be compared whole.
ReplayEvent touch(double t, TouchPhase phase, Vec2 at) { return {t, Kind::Touch, phase, at, Key::W, false, {}}; }
ReplayEvent pointer(double t, Vec2 at) { return {t, Kind::Pointer, TouchPhase::Began, at, Key::W, false, {}}; }
ReplayEvent click(double t, Vec2 at) { return {t, Kind::Click, TouchPhase::Began, at, Key::W, false, {}}; }
ReplayEvent key(double t, Key k, bool down) { return {t, Kind::Key, TouchPhase::Began, {}, k, down, {}}; }
ReplayEvent typed(double t, std::string text) {
  return {t, Kind::Text, TouchPhase::Began, {}, Key::W, false, std::move(text)};
}
ReplayEvent padButton(double t, eng::PadButton b, bool down) {
  return {t, Kind::PadButton, TouchPhase::Began, {}, Key::W, down, {}, b};
}
ReplayEvent stick(double t, Vec2 at) { return {t, Kind::PadStick, TouchPhase::Began, at, Key::W, false, {}}; }
ReplayEvent trigger(double t, float amount) {
  // Fields are filled by position, so a button has to be given to reach the amount behind it.
  // South is only that filler.
  return {t, Kind::PadTrigger, TouchPhase::Began, {}, Key::W, false, {}, eng::PadButton::South, amount};
}

TEST(ReplayParse, GoodLinesGiveTheirEvents) {
  struct Case {
    const char* line;
    ReplayEvent event;
  };
  // Besides the plain forms, these cases fix what the parser forgives: names in any case, tabs and
  // repeated spaces, a trailing comment, and the carriage return of a Windows line ending. Typed
  // text keeps its letters, accents included, but runs of spaces shrink to one and the ends are
  // trimmed.
  const Case cases[] = {
      {"at 0.50 touch down 480 300", touch(0.5, TouchPhase::Began, {480, 300})},
      {"at 0.6 touch move 300.5 -2", touch(0.6, TouchPhase::Moved, {300.5f, -2})},
      {"at 0.70 touch up 300 200", touch(0.7, TouchPhase::Ended, {300, 200})},
      {"at 1.00 pointer 400 300", pointer(1.0, {400, 300})},
      {"at 1 key down W", key(1.0, Key::W, true)},
      {"at 2.50 key up space", key(2.5, Key::Space, false)},
      {"at 0 key down F11", key(0, Key::F11, true)},
      {"at 0 key up f3", key(0, Key::F3, false)},
      {"at 0 key up f3", key(0, Key::F3, false)},
      {"at 0 key down Backspace", key(0, Key::Backspace, true)},
      {"at 3.00 click 300 200", click(3.0, {300, 200})},
      {"  at\t3.00   click 300 200   # trailing comment", click(3.0, {300, 200})},
      {"at 3.00 click 300 200\r", click(3.0, {300, 200})},
      {"at 4 type Ann", typed(4, "Ann")},
      {"at 4 type  Mary   Jo ", typed(4, "Mary Jo")},
      {"at 4 type Zoë", typed(4, "Zoë")},
      {"at 5 pad down South", padButton(5, eng::PadButton::South, true)},
      {"at 5 pad up east", padButton(5, eng::PadButton::East, false)},
      {"at 5 pad down Left", padButton(5, eng::PadButton::Left, true)},
      {"at 5 pad stick 0.5 -1", stick(5, {0.5f, -1})},
      {"at 5 pad trigger 0.75", trigger(5, 0.75f)},
  };
  for (const Case& c : cases) {
    auto result = eng::parseReplay(c.line, "replay.txt");
    ASSERT_TRUE(result.ok()) << c.line << ": " << result.message();
    // Stops the test unless there is exactly one event, as events[0] below would otherwise read
    // past the end.
    ASSERT_EQ(result->events.size(), 1u) << c.line;
    EXPECT_EQ(result->events[0], c.event) << c.line;
  }
}

TEST(ReplayParse, BadLinesAreRefusedWithTheirLineNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"touch down 1 2", "replay.txt:1: expected 'at SECONDS ...'"},
      {"# header\n\nat 1 pointer 1 2\nwait 3", "replay.txt:4: expected 'at SECONDS ...'"},
      {"at", "replay.txt:1: expected 'at SECONDS ...'"},
      {"at soon pointer 1 2", "replay.txt:1: bad time 'soon' (expected seconds, e.g. 0.50)"},
      {"at -1 pointer 1 2", "replay.txt:1: bad time '-1' (expected seconds, e.g. 0.50)"},
      {"at inf pointer 1 2", "replay.txt:1: bad time 'inf' (expected seconds, e.g. 0.50)"},
      {"at 1.5s pointer 1 2", "replay.txt:1: bad time '1.5s' (expected seconds, e.g. 0.50)"},
      {"at 2 pointer 1 2\nat 1 pointer 1 2", "replay.txt:2: time '1' is before the previous event's 2"},
      {"at 1", "replay.txt:1: expected an event after the time: touch, pointer, key, click, type or pad"},
      {"at 1 tap 1 2", "replay.txt:1: unknown event 'tap' (expected touch, pointer, key, click, type or pad)"},
      {"at 1 touch down 1", "replay.txt:1: expected 'touch down|move|up X Y' or 'touch cancel'"},
      {"at 1 touch press 1 2", "replay.txt:1: expected 'touch down|move|up X Y' or 'touch cancel'"},
      {"at 1 touch cancel 1 2", "replay.txt:1: expected 'touch down|move|up X Y' or 'touch cancel'"},
      {"at 1 touch down x 2", "replay.txt:1: bad position 'x 2'"},
      {"at 1 touch down 1 nan", "replay.txt:1: bad position '1 nan'"},
      {"at 1 pointer 1", "replay.txt:1: expected 'pointer X Y'"},
      {"at 1 click 1 2 3", "replay.txt:1: expected 'click X Y'"},
      {"at 1 key press W", "replay.txt:1: expected 'key down|up NAME'"},
      {"at 1 key down", "replay.txt:1: expected 'key down|up NAME'"},
      {"at 1 type", "replay.txt:1: expected 'type TEXT'"},
      {"at 1 key down Enter",
       "replay.txt:1: unknown key 'Enter' (known: W, A, S, D, Space, Escape, Return, Backspace, Left, Right, Up, "
       "Down, F11, F3, " KNOWN_EXTRA_KEYS ")"},
      {"at 1 pad press South", "replay.txt:1: expected 'pad down|up NAME', 'pad stick X Y' or 'pad trigger AMOUNT'"},
      {"at 1 pad stick 0.5", "replay.txt:1: expected 'pad down|up NAME', 'pad stick X Y' or 'pad trigger AMOUNT'"},
      {"at 1 pad down A", "replay.txt:1: unknown pad button 'A' (known: South, East, Up, Down, Left, Right)"},
      {"at 1 pad down RightTrigger",
       "replay.txt:1: unknown pad button 'RightTrigger' (known: South, East, Up, Down, Left, Right)"},
      {"at 1 pad stick 1.5 0", "replay.txt:1: bad stick '1.5 0' (expected X and Y from -1 to 1)"},
      {"at 1 pad stick nan 0", "replay.txt:1: bad stick 'nan 0' (expected X and Y from -1 to 1)"},
      {"at 1 pad trigger -0.1", "replay.txt:1: bad trigger '-0.1' (expected 0 to 1)"},
      {"at 1 pad trigger 2", "replay.txt:1: bad trigger '2' (expected 0 to 1)"},
      {"screen 1280", "replay.txt:1: expected 'screen WIDTHxHEIGHT', e.g. 'screen 1280x720'"},
      {"screen 0x720", "replay.txt:1: expected 'screen WIDTHxHEIGHT', e.g. 'screen 1280x720'"},
      {"screen 1280x720x3", "replay.txt:1: expected 'screen WIDTHxHEIGHT', e.g. 'screen 1280x720'"},
      {"screen 99999x720", "replay.txt:1: expected 'screen WIDTHxHEIGHT', e.g. 'screen 1280x720'"},
      {"at 0 pointer 1 2\nscreen 1280x720",
       "replay.txt:2: 'screen WIDTHxHEIGHT' must come once, before the first event"},
      {"screen 640x480\nscreen 1280x720", "replay.txt:2: 'screen WIDTHxHEIGHT' must come once, before the first event"},
  };
  for (const Case& c : cases) {
    auto result = eng::parseReplay(c.text, "replay.txt");
    EXPECT_EQ(result.message(), c.error) << c.text;
    EXPECT_FALSE(result) << "a refused file plays nothing: " << c.text;
  }
}

TEST(ReplayParse, WholeFileWithScreenCommentsAndCancel) {
  // Eight lines that give five events: the comment, the screen size and the blank line add none.
  // Two events may share a time, here 1.00, and keep their order in the file. A cancel has no
  // position of its own, so it takes the last one, 300 200 from the move before it.
  const char* text =
      "# a shot that is aborted, then a desktop jump\n"
      "screen 1280x720   # fixed size\n"
      "\n"
      "at 0.50 touch down 480 300\n"
      "at 0.60 touch move 300 200\n"
      "at 0.80 touch cancel\n"
      "at 1.00 pointer 400 300\n"
      "at 1.00 key down W\n";
  auto result = eng::parseReplay(text, "replay.txt");
  ASSERT_TRUE(result.ok()) << result.message();
  EXPECT_EQ(result->screenWidth, 1280);
  EXPECT_EQ(result->screenHeight, 720);
  EXPECT_EQ(result->events, (std::vector<ReplayEvent>{
                                touch(0.5, TouchPhase::Began, {480, 300}), touch(0.6, TouchPhase::Moved, {300, 200}),
                                touch(0.8, TouchPhase::Canceled, {300, 200}),  // where the finger was
                                pointer(1.0, {400, 300}), key(1.0, Key::W, true)}));
}

TEST(ReplayWrite, TextReadsBackAsTheSameReplay) {
  eng::Replay replay;
  replay.screenWidth = 800;
  replay.screenHeight = 600;
  // Times and positions such as 1/3 and 0.1f have no short exact decimal form, so the writer must
  // put out enough digits for the very same value to come back. The cancelled touch has to repeat
  // the position of the touch before it, since its line carries none and the parser fills it in
  // from there.
  replay.events = {touch(0.1, TouchPhase::Began, {1.25f, 2}),
                   touch(1.0 / 3.0, TouchPhase::Moved, {-5, 0.1f}),
                   touch(0.5, TouchPhase::Ended, {3, 4}),
                   touch(0.6, TouchPhase::Began, {7, 8}),
                   touch(0.6, TouchPhase::Canceled, {7, 8}),
                   pointer(1, {400, 300}),
                   key(1, Key::Escape, true),
                   key(2, Key::Escape, false),
                   click(2.5, {10, 20}),
                   typed(3, "Bo Di"),
                   padButton(3.5, eng::PadButton::Right, true),
                   padButton(3.6, eng::PadButton::Right, false),
                   stick(4, {-0.3f, 1.0f / 3.0f}),
                   trigger(4.5, 0.55f)};
  auto result = eng::parseReplay(eng::formatReplay(replay), "written");
  ASSERT_TRUE(result.ok()) << result.message() << "\n" << eng::formatReplay(replay);
  EXPECT_EQ(*result, replay);

  eng::Replay noScreen;
  noScreen.events = {key(0, Key::Down, true)};
  // A replay without a screen size must not write a screen line. The leading newline limits the
  // search to the start of a line, so the word may still occur elsewhere in the text.
  EXPECT_EQ(eng::formatReplay(noScreen).find("\nscreen "), std::string::npos);
  EXPECT_EQ(eng::parseReplay(eng::formatReplay(noScreen), "written").value(), noScreen);
}

TEST(ReplayKeys, EveryKeyHasANameThatReadsBack) {
  // Runs over the whole enum up to Count, so a newly added key without a name that reads back
  // fails here.
  for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
    Key k = static_cast<Key>(i);
    EXPECT_EQ(eng::keyFromName(eng::keyName(k)), k) << eng::keyName(k);
  }
  EXPECT_EQ(eng::keyFromName("escape"), Key::Escape);
  // Upper and lower case do not matter, but the name must be complete: a shortened one gives no
  // key.
  EXPECT_EQ(eng::keyFromName("Esc"), std::nullopt);
}

TEST(ReplayParse, AnOffendingWordIsQuotedShortAndEscaped) {
  const std::string huge(10'000'000, 'z');
  // The length is passed because the text holds a zero byte, which would otherwise end it after
  // the first letter. Its 7 bytes are a, zero, b, a quote, a backslash, 0x7F and 0xFF.
  const std::string binary = std::string("a\0b'\\\x7f\xff", 7);
  struct Case {
    std::string text;
    std::string error;
  };
  // A long word is cut to its first 80 bytes, followed by its full size, so ten million bytes
  // cannot flood the message. Bytes that do not print appear as \xNN, and quotes and backslashes
  // get a backslash, so the quoted word cannot seem to end early.
  for (const Case& c :
       {Case{"at 1 " + huge + " 1 2", "replay.txt:1: unknown event '" + std::string(80, 'z') +
                                          "'... (10000000 bytes) (expected touch, pointer, key, click, type or pad)"},
        Case{"at 1 key down " + binary,
             "replay.txt:1: unknown key 'a\\x00b\\'\\\\\\x7F\\xFF' (known: W, A, S, "
             "D, Space, Escape, Return, Backspace, Left, Right, Up, Down, F11, F3, " KNOWN_EXTRA_KEYS ")"}}) {
    const auto result = eng::parseReplay(c.text, "replay.txt");
    EXPECT_EQ(result.message(), c.error);
  }
}

TEST(ReplayFile, LoadsAFileAndNamesItInErrors) {
  testing_support::TempDir folder;
  auto good = folder / "good.txt";
  // The unnamed stream is destroyed at the end of this statement, which writes out and closes the
  // file before it is loaded.
  std::ofstream(good) << "at 1 key down W\n";
  auto loaded = eng::loadReplayFile(good);
  ASSERT_TRUE(loaded.ok()) << loaded.message();
  EXPECT_EQ(loaded->events, std::vector<ReplayEvent>{key(1, Key::W, true)});

  auto bad = folder / "bad.txt";
  std::ofstream(bad) << "at 1 key down W\nat 2 jump\n";
  EXPECT_EQ(eng::loadReplayFile(bad).message(),
            bad.string() + ":2: unknown event 'jump' (expected touch, pointer, key, click, type or pad)");
  // The exact text is left open here; it is enough that a missing file gives some message.
  EXPECT_NE(eng::loadReplayFile(folder / "missing.txt").message(), "");
  // Neither an endless device nor a pipe is read: one would exhaust memory, the other hang.
  std::filesystem::create_symlink("/dev/zero", folder / "endless.txt");
  // Asserted so that the loop below meets a real pipe and not a missing file. Opening a pipe for
  // reading normally blocks until someone opens it for writing, so the loader has to refuse it
  // without waiting.
  ASSERT_EQ(::mkfifo((folder / "pipe.txt").c_str(), 0600), 0);
  for (const char* name : {"endless.txt", "pipe.txt"})
    EXPECT_EQ(eng::loadReplayFile(folder / name).message(),
              "cannot read replay file " + (folder / name).string() + ": not a regular file");
}

TEST(ReplayPlayer, FeedsDueEventsIntoTheInputFrameByFrame) {
  eng::ReplayPlayer player({key(0.5, Key::W, true), key(0.5, Key::W, false), touch(1.0, TouchPhase::Began, {480, 300}),
                            touch(1.1, TouchPhase::Ended, {300, 200}), click(2.0, {30, 40}), pointer(2.0, {5, 6}),
                            typed(2.0, "Ann")});
  eng::Input input;
  EXPECT_EQ(player.endTime(), 2.0);

  // play hands over the events due by the given time and returns how many there were. They show in
  // the input only after beginFrame, so the two calls must come in this order for every frame.
  EXPECT_EQ(player.play(0.25, input), 0);
  input.beginFrame();
  EXPECT_FALSE(input.getKeyDown(Key::W));

  // Frame times summed in steps of 1/60 land just short of 0.5.
  double now = 0;
  for (int frame = 0; frame < 30; ++frame) now += 1.0 / 60.0;
  // Both key events are due at 0.5 and must be played although now is a hair less; an exact
  // comparison would make them a frame late.
  EXPECT_EQ(player.play(now, input), 2);
  input.beginFrame();
  EXPECT_TRUE(input.getKeyDown(Key::W));
  EXPECT_TRUE(input.getKeyUp(Key::W));

  EXPECT_EQ(player.play(1.0, input), 1);
  input.beginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.getTouch(0).fingerId, 0);
  EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.getTouch(0).position, (Vec2{480, 300}));

  // The release was due at 1.1, between two calls of play. It is delivered late rather than
  // skipped, and the events played before are not repeated.
  EXPECT_EQ(player.play(1.5, input), 1);
  input.beginFrame();
  EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.getTouch(0).position, (Vec2{300, 200}));
  EXPECT_FALSE(player.finished());

  // The click, the pointer and the text are all due at 2.0. The click counts as one event but
  // presses and releases the button in the same frame, so both edges show while the button is not
  // held.
  EXPECT_EQ(player.play(2.0, input), 3);
  input.beginFrame();
  EXPECT_EQ(input.typedText(), "Ann");
  EXPECT_TRUE(input.getMouseButtonDown());
  EXPECT_TRUE(input.getMouseButtonUp());
  EXPECT_FALSE(input.getMouseButton());
  EXPECT_TRUE(player.finished());
  // Once finished, the player stays finished: a later time plays nothing again.
  EXPECT_EQ(player.play(100, input), 0);
}

}  // namespace
