#pragma once
// The component kinds the engine can create by name, with their editor values (fields)
// and the operations that timed calls, widget bindings and animation events call by name.
//
// Each component's source file describes its kind once:
//
//   ENG_KIND(PlayerController) {
//     k.field("reloadTime", &PlayerController::reloadTime);
//     k.op("multiplayerTurn", &PlayerController::multiplayerTurn);
//   }
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/core/field_codec.h"

namespace eng {

// The optional argument of an operation call.
using OpArg = std::variant<std::monostate, int, float, bool, std::string>;
std::string describeOpArg(const OpArg& arg);

struct FieldInfo {
  std::string name;
  std::function<Json(const Component&, const RefWriter&)> save;
  std::function<Result<void>(Component&, const Json&, RefResolver&)> load;
  std::function<void(Component&, const Component&, const CloneMap&)> copy;
};

struct OpInfo {
  std::string name;
  // Returns false (and does nothing) when the argument does not fit the operation.
  std::function<bool(Component&, const OpArg&)> call;
};

class KindInfo {
 public:
  std::string name;
  // Lower values start first; equal values start in scene order.
  int executionOrder = 0;
  // False only where the class is known to keep the base's empty Update / FixedUpdate:
  // the frame skips those components instead of asking each one every frame.
  bool updates = true;
  bool fixedUpdates = true;
  std::function<std::shared_ptr<Component>()> create;  // none for kinds only added from code
  std::vector<FieldInfo> fields;
  std::map<std::string, OpInfo, std::less<>> operations;

  const FieldInfo* field(std::string_view n) const;
  const OpInfo* operation(std::string_view n) const;
};

// Whether the class (or a base between it and Component) overrides the frame's calls: a
// pointer to an inherited member still has the type of the class that declared it.
template <class T>
constexpr bool overridesUpdate() {
  if constexpr (requires { &T::Update; })
    return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
  else
    return true;
}
template <class T>
constexpr bool overridesFixedUpdate() {
  if constexpr (requires { &T::FixedUpdate; })
    return !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
  else
    return true;
}

template <class T>
class Kind {
 public:
  explicit Kind(KindInfo& info) : info_(info) {}

  template <class M, class C>
  Kind& field(const char* name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    info_.fields.push_back(FieldInfo{name,
                                     [member](const Component& c, const RefWriter& w) {
                                       return FieldCodec<M>::save(static_cast<const T&>(c).*member, w);
                                     },
                                     [member](Component& c, const Json& j, RefResolver& r) {
                                       return FieldCodec<M>::load(static_cast<T&>(c).*member, j, r);
                                     },
                                     [member](Component& d, const Component& s, const CloneMap& m) {
                                       FieldCodec<M>::copy(static_cast<T&>(d).*member, static_cast<const T&>(s).*member,
                                                           m);
                                     }});
    return *this;
  }

  template <class R, class C, class... A>
  Kind& op(const char* name, R (C::*method)(A...)) {
    static_assert(sizeof...(A) <= 1, "operations take at most one argument");
    info_.operations[name] = OpInfo{name, [method](Component& c, const OpArg& arg) {
                                      return callWith<R, C, A...>(static_cast<T&>(c), method, arg);
                                    }};
    return *this;
  }

  Kind& order(int executionOrder) {
    info_.executionOrder = executionOrder;
    return *this;
  }

 private:
  template <class R, class C, class... A>
  static bool callWith(T& self, R (C::*method)(A...), const OpArg& arg) {
    if constexpr (sizeof...(A) == 0) {
      (self.*method)();
      return true;
    } else {
      using P = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
      if constexpr (std::is_same_v<P, float>) {
        if (auto* f = std::get_if<float>(&arg)) {
          (self.*method)(*f);
          return true;
        }
        if (auto* i = std::get_if<int>(&arg)) {
          (self.*method)(static_cast<float>(*i));
          return true;
        }
      } else if constexpr (std::is_same_v<P, int>) {
        if (auto* i = std::get_if<int>(&arg)) {
          (self.*method)(*i);
          return true;
        }
      } else if constexpr (std::is_same_v<P, bool>) {
        if (auto* b = std::get_if<bool>(&arg)) {
          (self.*method)(*b);
          return true;
        }
      } else if constexpr (std::is_same_v<P, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) {
          (self.*method)(*s);
          return true;
        }
      } else {
        static_assert(sizeof(P) == 0, "operation argument must be int, float, bool or string");
      }
      return false;
    }
  }
  KindInfo& info_;
};

class KindRegistry {
 public:
  static KindRegistry& instance();

  template <class T>
  bool add(const char* name, void (*describe)(Kind<T>&)) {
    auto info = std::make_unique<KindInfo>();
    info->name = name;
    info->updates = overridesUpdate<T>();
    info->fixedUpdates = overridesFixedUpdate<T>();
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      info->create = [] { return std::make_shared<T>(); };
    Kind<T> k(*info);
    describe(k);
    add(std::type_index(typeid(T)), std::move(info));
    return true;
  }

  const KindInfo* find(std::string_view name) const;
  // The kind of a component class; unregistered classes get a kind with no fields.
  const KindInfo& forType(std::type_index type, const char* fallbackName);
  std::vector<const KindInfo*> all() const;

 private:
  void add(std::type_index type, std::unique_ptr<KindInfo> info);
  std::map<std::string, std::unique_ptr<KindInfo>, std::less<>> byName_;
  std::map<std::type_index, KindInfo*> byType_;
  std::vector<std::unique_ptr<KindInfo>> unregistered_;
};

}  // namespace eng

#define ENG_KIND(Type)                                                        \
  static void eng_describe_##Type(::eng::Kind<Type>& k);                      \
  [[maybe_unused]] static const bool eng_registered_##Type =                  \
      ::eng::KindRegistry::instance().add<Type>(#Type, &eng_describe_##Type); \
  static void eng_describe_##Type([[maybe_unused]] ::eng::Kind<Type>& k)
