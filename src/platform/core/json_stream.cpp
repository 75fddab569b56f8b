#include "platform/core/json_stream.h"

#include <vector>

namespace eng {

namespace {

using Json = nlohmann::json;

// The events of nlohmann's parser, turned into the reader's calls. Values below the top
// object's members are put together the way nlohmann's own document parser does (a repeated
// key keeps its last value), one member or element at a time, and freed once handed out.
class StreamHandler {
 public:
  explicit StreamHandler(JsonStreamReader& reader) : reader_(reader) {}
  std::string error;

  bool null() { return scalar(Json(nullptr)); }
  bool boolean(bool v) { return scalar(Json(v)); }
  bool number_integer(Json::number_integer_t v) { return scalar(Json(v)); }
  bool number_unsigned(Json::number_unsigned_t v) { return scalar(Json(v)); }
  bool number_float(Json::number_float_t v, const Json::string_t&) { return scalar(Json(v)); }
  bool string(Json::string_t& v) { return scalar(Json(v)); }
  bool binary(Json::binary_t& v) { return scalar(Json(Json::binary(v))); }

  bool start_object(std::size_t) {
    if (level_ == Level::Document && open_.empty()) {
      level_ = Level::Top;
      return true;
    }
    open(Json::value_t::object);
    return true;
  }
  bool key(Json::string_t& k) {
    if (open_.empty()) {
      key_ = k;
      return true;
    }
    slot_ = &(*open_.back())[k];
    return true;
  }
  bool end_object() {
    if (open_.empty()) return true;  // the top object closes
    close();
    return true;
  }
  bool start_array(std::size_t) {
    if (level_ == Level::Top && open_.empty()) {
      level_ = Level::List;
      reader_.listBegins(key_);
      return true;
    }
    open(Json::value_t::array);
    return true;
  }
  bool end_array() {
    if (open_.empty()) {
      if (level_ == Level::List) level_ = Level::Top;
      return true;
    }
    close();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    // A number too large for a double comes as out_of_range, which parse() throws as such; here
    // it ends the text like any other fault, so a damaged asset is an error, never a throw.
    error = e.what();
    return false;
  }

 private:
  // Document: nothing read yet; Top: inside the top object; List: inside a member's list;
  // Other: the document is a single value of another type.
  enum class Level { Document, Top, List, Other };

  bool scalar(Json v) {
    if (!open_.empty()) {
      place(std::move(v));
      return true;
    }
    handOut(v);
    return true;
  }

  // A value inside the piece being put together, as nlohmann's document parser places it.
  Json* place(Json v) {
    Json& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(v));
      return &parent.back();
    }
    *slot_ = std::move(v);
    return slot_;
  }

  void open(Json::value_t type) {
    if (open_.empty()) {
      piece_ = Json(type);
      open_.push_back(&piece_);
      return;
    }
    open_.push_back(place(Json(type)));
  }

  void close() {
    open_.pop_back();
    if (!open_.empty()) return;
    handOut(piece_);
    piece_ = Json();
  }

  void handOut(const Json& v) {
    switch (level_) {
      case Level::Document:
        level_ = Level::Other;
        reader_.notAnObject();
        return;
      case Level::Top:
        reader_.member(key_, v);
        return;
      case Level::List:
        reader_.element(v);
        return;
      case Level::Other:
        return;
    }
  }

  JsonStreamReader& reader_;
  Level level_ = Level::Document;
  std::string key_;          // the top object's member being read
  Json piece_;               // the member or element being put together
  std::vector<Json*> open_;  // the containers of piece_ not yet closed, innermost last
  Json* slot_ = nullptr;     // where the value after the last key of an open object goes
};

}  // namespace

std::string streamJson(std::string_view text, JsonStreamReader& reader) {
  StreamHandler handler(reader);
  Json::sax_parse(text, &handler);
  return handler.error;
}

}  // namespace eng
