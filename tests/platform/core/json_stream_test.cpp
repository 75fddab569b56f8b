// A text read piece by piece must give exactly what the parsed document holds, and refuse
// exactly what the parser refuses, with the parser's own message.
#include "platform/core/json_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// Puts the pieces back together (a repeated key keeps its last value) and notes each call.
class Reassembler : public eng::JsonStreamReader {
 public:
  // Starts as an empty object, not the default null, so that a text of {} with no members still
  // compares equal to its parsed form.
  Json document = Json::object();
  bool wasNotAnObject = false;
  // One entry per call: "key=value" for a member, "key[" where a list begins, and the bare value
  // for a list element.
  std::vector<std::string> calls;

  void notAnObject() override {
    wasNotAnObject = true;
    calls.push_back("not an object");
  }
  void member(const std::string& key, const Json& value) override {
    document[key] = value;
    calls.push_back(key + "=" + value.dump());
  }
  // Assigning a fresh array drops what an earlier list of the same key held, so "list":[] followed
  // by "list":[1] ends as [1]. The pointer is taken after the assignment and tells element() where
  // to append.
  void listBegins(const std::string& key) override {
    document[key] = Json::array();
    list_ = &document[key];
    calls.push_back(key + "[");
  }
  // Relies on an earlier listBegins, since list_ is null until then. Elements carry no key of
  // their own.
  void element(const Json& value) override {
    list_->push_back(value);
    calls.push_back(value.dump());
  }

 private:
  Json* list_ = nullptr;
};

// What nlohmann::json::parse says of a text it refuses; empty for one it takes.
std::string parserMessageOf(const char* text) {
  try {
    // Catches syntax errors only: a number too large for a double throws out_of_range instead,
    // which the last test handles for itself.
    const Json parsed = Json::parse(text);
  } catch (const Json::parse_error& e) {
    return e.what();
  }
  return {};
}

TEST(JsonStream, ThePiecesMakeUpTheParsedDocument) {
  // Covers nested and empty containers, repeated keys, the ends of the 64-bit integer ranges,
  // escapes, an empty key and a leading byte order mark.
  const char* texts[] = {
      R"({"objects":[{"name":"A","position":[1,2.5,-3],"children":[{"name":"B","deep":[[[]],{"k":{}}]}]},7,"x",null]})",
      R"({"b":1,"a":{"z":[true,false],"a":null},"b":2,"list":[],"list":[1,{"k":1,"k":[2]}]})",
      R"({"n":[18446744073709551615,-9223372036854775808,1e308,-0.0,0.1,5]})",
      R"({"s":"\u00e9\ud83d\ude00\n\"\\/","\u0000":"","":[""]})",
      "\xEF\xBB\xBF  {\"bom\" : [ 1 ] }  \n",
      R"({})",
      R"({"only":{"nested":[{"a":1},{"a":2}]}})",
  };
  for (const char* text : texts) {
    Reassembler reader;
    ASSERT_EQ(eng::streamJson(text, reader), "") << text;
    EXPECT_FALSE(reader.wasNotAnObject) << text;
    EXPECT_EQ(reader.document, Json::parse(text)) << text;
  }
  // A whole text that is no object is not an error: the result is empty, and the reader gets a
  // single call with nothing of the contents, even for a list.
  for (const char* text : {"5", "[1,{\"a\":[2]}]", "\"s\"", "null", "[]"}) {
    Reassembler reader;
    ASSERT_EQ(eng::streamJson(text, reader), "") << text;
    EXPECT_EQ(reader.calls, std::vector<std::string>{"not an object"}) << text;
  }
}

TEST(JsonStream, PiecesComeInTheOrderOfTheText) {
  Reassembler reader;
  ASSERT_EQ(eng::streamJson(R"({"z":{"b":1,"a":2},"list":[3,[4],{"y":5}],"a":"last"})", reader), "");
  // Only lists directly under the top object are split, so z and [4] arrive whole. The keys inside
  // z come out sorted because the Json object sorts them, while the calls keep the order of the
  // text.
  const std::vector<std::string> expected = {R"(z={"a":2,"b":1})", "list[", "3", "[4]", R"({"y":5})", R"(a="last")"};
  EXPECT_EQ(reader.calls, expected);
}

TEST(JsonStream, ABrokenTextStopsWithTheParsersMessageAfterWhatCameBefore) {
  struct Case {
    const char* text;
    std::vector<std::string> handedOutFirst;
  };
  // A value is handed out as soon as it is complete: in {"a":01} the 0 is a full number, so a=0
  // arrives before the stray 1 is refused. The unfinished list "[1,2" gives no call at all, not
  // even notAnObject.
  const Case cases[] = {
      {R"({"objects":[1,{"a":2},tru]})", {"objects[", "1", R"({"a":2})"}},
      {R"({"a":1,"b":[2,]})", {"a=1", "b[", "2"}},
      {R"({"a":1} {"b":2})", {"a=1"}},
      {R"({"a":1)", {"a=1"}},
      {R"({"a":"\u00"})", {}},
      {"{\"a\":\"\xC3\x28\"}", {}},
      {"{\"a\":\"tab\there\"}", {}},
      {R"({"a":[1 2]})", {"a[", "1"}},
      {R"({"a":01})", {"a=0"}},
      {"", {}},
      {"[1,2", {}},
      {R"({"a":1,})", {"a=1"}},
  };
  for (const Case& c : cases) {
    const std::string parserMessage = parserMessageOf(c.text);
    // Guards the case itself: a text the parser accepts would otherwise be compared against an
    // empty message.
    ASSERT_FALSE(parserMessage.empty()) << c.text;
    Reassembler reader;
    EXPECT_EQ(eng::streamJson(c.text, reader), parserMessage) << c.text;
    EXPECT_EQ(reader.calls, c.handedOutFirst) << c.text;
  }
}

TEST(JsonStream, ANumberPastTheRangeOfADoubleEndsTheTextWithTheParsersMessage) {
  for (const char* text : {R"({"a":[1e999]})", R"({"a":-1e400})"}) {
    std::string parserMessage;
    // Doubles end near 1.8e308, so these texts are well formed but throw out_of_range, which
    // parserMessageOf would let through.
    try {
      [[maybe_unused]] const Json parsed = Json::parse(text);
    } catch (const Json::out_of_range& e) {
      parserMessage = e.what();
    }
    ASSERT_FALSE(parserMessage.empty()) << text;
    Reassembler reader;
    EXPECT_EQ(eng::streamJson(text, reader), parserMessage) << text;
  }
}

}  // namespace
