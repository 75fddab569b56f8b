#pragma once
// A JSON text read in one pass and handed out piece by piece, so that a long list is never
// held whole in memory: each member of the top object comes whole, except a member whose
// value is a list, which comes one element at a time. A reader that builds from each element
// and lets it go touches the same few kilobytes for every element, at any length of list.
//
// The grammar, the numbers and the error texts are those of nlohmann::json::parse, so a text
// is accepted, and its values read, exactly as a parsed document would be.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace eng {

class JsonStreamReader {
 public:
  virtual ~JsonStreamReader() = default;
  // The text holds a single value that is not an object.
  virtual void notAnObject() = 0;
  // A member of the top object whose value is not a list. A key may come more than once.
  virtual void member(const std::string& key, const nlohmann::json& value) = 0;
  // A member whose value is a list: the key, then each element in order.
  virtual void listBegins(const std::string& key) = 0;
  virtual void element(const nlohmann::json& value) = 0;
};

// Empty once the whole text has been handed out, or the parser's message (what() of the
// exception nlohmann::json::parse would throw for this text) at the first place the text
// stops being valid JSON, a number past the range of a double included (parse throws that one
// as out_of_range); what came before that place has been handed out by then.
[[nodiscard]] std::string streamJson(std::string_view text, JsonStreamReader& reader);

}  // namespace eng
