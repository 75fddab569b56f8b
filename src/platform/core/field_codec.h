#pragma once
// How an editor value of a given C++ type is read from a scene file, written to a dump,
// and copied when a template is instantiated. A value that does not fit its field fails the
// load with the reason alone; the loader adds file, object and field.
//
// References are written as paths (see scene_file.h); they are resolved after every
// object of the file exists, so a file may refer forward.
#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/result.h"

namespace eng {

using Json = nlohmann::json;

class RefResolver {
 public:
  virtual ~RefResolver() = default;
  // Calls assign with the object the path names once all objects exist; a dangling
  // path, or an assign that fails, fails the load.
  virtual void defer(const std::string& path, std::function<Result<void>(GameObject*)> assign) = 0;
};

class RefWriter {
 public:
  virtual ~RefWriter() = default;
  virtual Json pathOf(const GameObject* target) const = 0;
};

// Maps objects of a template to their copies; objects outside the template map to themselves.
class CloneMap {
 public:
  virtual ~CloneMap() = default;
  virtual GameObject* map(GameObject* original) const = 0;
};

// Enums are read and written by name when EnumNames is specialised for them.
template <class E>
struct EnumNames {
  static constexpr bool named = false;
};

std::string jsonTypeName(const Json& j);

// A number of the file as an int or a float: anything the type cannot hold exactly (an
// integer past its range, a float that is not finite or past its range, or a fraction
// given for an int) is an error, never a value wrapped or rounded into another.
Result<int> readInt(const Json& j);
Result<float> readFloat(const Json& j);

template <class T, class = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static Json save(const bool& v, const RefWriter&) { return v; }
  static Result<void> load(bool& v, const Json& j, RefResolver&) {
    if (!j.is_boolean()) return Error{"expected a bool, got " + jsonTypeName(j)};
    v = j.get<bool>();
    return {};
  }
  static void copy(bool& d, const bool& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<int> {
  static Json save(const int& v, const RefWriter&) { return v; }
  static Result<void> load(int& v, const Json& j, RefResolver&) {
    Result<int> read = readInt(j);
    if (!read) return read.error();
    v = *read;
    return {};
  }
  static void copy(int& d, const int& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<float> {
  static Json save(const float& v, const RefWriter&) { return v; }
  static Result<void> load(float& v, const Json& j, RefResolver&) {
    Result<float> read = readFloat(j);
    if (!read) return read.error();
    v = *read;
    return {};
  }
  static void copy(float& d, const float& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
  static Json save(const std::string& v, const RefWriter&) { return v; }
  static Result<void> load(std::string& v, const Json& j, RefResolver&) {
    if (!j.is_string()) return Error{"expected a string, got " + jsonTypeName(j)};
    v = j.get<std::string>();
    return {};
  }
  static void copy(std::string& d, const std::string& s, const CloneMap&) { d = s; }
};

Result<void> loadFloats(const Json& j, float* out, std::size_t minCount, std::size_t maxCount, const char* what);

template <>
struct FieldCodec<Vec2> {
  static Json save(const Vec2& v, const RefWriter&) { return Json::array({v.x, v.y}); }
  static Result<void> load(Vec2& v, const Json& j, RefResolver&) {
    float f[2];
    if (Result<void> read = loadFloats(j, f, 2, 2, "[x, y]"); !read) return read;
    v = {f[0], f[1]};
    return {};
  }
  static void copy(Vec2& d, const Vec2& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<Vec3> {
  static Json save(const Vec3& v, const RefWriter&) { return Json::array({v.x, v.y, v.z}); }
  static Result<void> load(Vec3& v, const Json& j, RefResolver&) {
    float f[3] = {0, 0, 0};
    if (Result<void> read = loadFloats(j, f, 2, 3, "[x, y] or [x, y, z]"); !read) return read;
    v = {f[0], f[1], f[2]};
    return {};
  }
  static void copy(Vec3& d, const Vec3& s, const CloneMap&) { d = s; }
};

// Colours are [r, g, b] or [r, g, b, a] (0 to 1), or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
  static Json save(const Color& c, const RefWriter&) { return Json::array({c.r, c.g, c.b, c.a}); }
  static Result<void> load(Color& c, const Json& j, RefResolver&);
  static void copy(Color& d, const Color& s, const CloneMap&) { d = s; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static Json save(const E& v, const RefWriter&) {
    if constexpr (EnumNames<E>::named) {
      int i = static_cast<int>(v);
      if (i >= 0 && i < static_cast<int>(EnumNames<E>::names.size()))
        return EnumNames<E>::names[static_cast<std::size_t>(i)];
    }
    return static_cast<int>(v);
  }
  static Result<void> load(E& v, const Json& j, RefResolver&) {
    if constexpr (EnumNames<E>::named) {
      if (j.is_string()) {
        const auto& names = EnumNames<E>::names;
        for (std::size_t i = 0; i < names.size(); ++i)
          if (j.get<std::string>() == names[i]) {
            v = static_cast<E>(i);
            return {};
          }
        std::string all;
        for (auto n : names) all += std::string(all.empty() ? "" : ", ") + n;
        return Error{"unknown value \"" + j.get<std::string>() + "\" (one of " + all + ")"};
      }
    }
    if (!j.is_number_integer()) return Error{"expected a name or an integer, got " + jsonTypeName(j)};
    if constexpr (EnumNames<E>::named) {
      const auto& names = EnumNames<E>::names;
      const bool inRange = j.is_number_unsigned() ? j.get<std::uint64_t>() < names.size()
                                                  : j.get<std::int64_t>() >= 0 &&
                                                        j.get<std::int64_t>() < static_cast<std::int64_t>(names.size());
      if (!inRange) {
        std::string all;
        for (auto n : names) all += std::string(all.empty() ? "" : ", ") + n;
        return Error{j.dump() + " is not one of the values (" + all + ")"};
      }
    }
    Result<int> read = readInt(j);
    if (!read) return read.error();
    v = static_cast<E>(*read);
    return {};
  }
  static void copy(E& d, const E& s, const CloneMap&) { d = s; }
};

// A reference to an object: its path, or null.
template <>
struct FieldCodec<Ref<GameObject>> {
  static Json save(const Ref<GameObject>& r, const RefWriter& w) { return w.pathOf(r.get()); }
  static Result<void> load(Ref<GameObject>& r, const Json& j, RefResolver& resolver) {
    if (j.is_null()) {
      r.reset();
      return {};
    }
    if (!j.is_string()) return Error{"expected an object path or null, got " + jsonTypeName(j)};
    resolver.defer(j.get<std::string>(), [&r](GameObject* o) {
      r.reset(o);
      return Result<void>();
    });
    return {};
  }
  static void copy(Ref<GameObject>& d, const Ref<GameObject>& s, const CloneMap& m) {
    d.reset(s.get() ? m.map(s.get()) : nullptr);
  }
};

// A reference to a component: the path of its object; the first component of the
// field's kind on that object is taken.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static Json save(const Ref<T>& r, const RefWriter& w) { return w.pathOf(r.get() ? &r.get()->gameObject() : nullptr); }
  static Result<void> load(Ref<T>& r, const Json& j, RefResolver& resolver) {
    if (j.is_null()) {
      r.reset();
      return {};
    }
    if (!j.is_string()) return Error{"expected an object path or null, got " + jsonTypeName(j)};
    resolver.defer(j.get<std::string>(), [&r](GameObject* o) -> Result<void> {
      T* c = o->getComponent<T>();
      if (!c) return Error{std::string("the object \"") + o->name + "\" has no component of the field's kind"};
      r.reset(c);
      return {};
    });
    return {};
  }
  static void copy(Ref<T>& d, const Ref<T>& s, const CloneMap& m) {
    T* src = s.get();
    if (!src) {
      d.reset();
      return;
    }
    GameObject* target = m.map(&src->gameObject());
    if (target == &src->gameObject()) {
      d.reset(src);
      return;
    }
    // The same position among the copy's components of that kind.
    auto originals = src->gameObject().template getComponents<T>();
    auto copies = target->template getComponents<T>();
    for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i)
      if (originals[i] == src) {
        d.reset(copies[i]);
        return;
      }
    d.reset();
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static Json save(const std::vector<T>& v, const RefWriter& w) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(FieldCodec<T>::save(e, w));
    return a;
  }
  static Result<void> load(std::vector<T>& v, const Json& j, RefResolver& resolver) {
    if (!j.is_array()) return Error{"expected a list, got " + jsonTypeName(j)};
    // Resolution writes into the elements later, so their addresses must not move.
    v.clear();
    v.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (Result<void> read = FieldCodec<T>::load(v[i], j[i], resolver); !read)
        return Error{"entry " + std::to_string(i) + ": " + read.message()};
    }
    return {};
  }
  static void copy(std::vector<T>& d, const std::vector<T>& s, const CloneMap& m) {
    d.resize(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) FieldCodec<T>::copy(d[i], s[i], m);
  }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
  static Json save(const std::array<T, N>& v, const RefWriter& w) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(FieldCodec<T>::save(e, w));
    return a;
  }
  static Result<void> load(std::array<T, N>& v, const Json& j, RefResolver& resolver) {
    if (!j.is_array() || j.size() != N)
      return Error{"expected a list of " + std::to_string(N) + ", got " + jsonTypeName(j)};
    for (std::size_t i = 0; i < N; ++i)
      if (Result<void> read = FieldCodec<T>::load(v[i], j[i], resolver); !read) return read;
    return {};
  }
  static void copy(std::array<T, N>& d, const std::array<T, N>& s, const CloneMap& m) {
    for (std::size_t i = 0; i < N; ++i) FieldCodec<T>::copy(d[i], s[i], m);
  }
};

// A value that may be absent: null in the file.
template <class T>
struct FieldCodec<std::optional<T>> {
  static Json save(const std::optional<T>& v, const RefWriter& w) {
    return v ? FieldCodec<T>::save(*v, w) : Json(nullptr);
  }
  static Result<void> load(std::optional<T>& v, const Json& j, RefResolver& resolver) {
    if (j.is_null()) {
      v.reset();
      return {};
    }
    return FieldCodec<T>::load(v.emplace(), j, resolver);
  }
  static void copy(std::optional<T>& d, const std::optional<T>& s, const CloneMap& m) {
    if (!s) {
      d.reset();
      return;
    }
    if (!d) d.emplace();
    FieldCodec<T>::copy(*d, *s, m);
  }
};

}  // namespace eng
