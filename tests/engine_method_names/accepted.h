#pragma once
// Everything here is allowed: camelCase methods, the hooks and their overrides, overrides of a
// library's virtual method, and PascalCase where no caller names a method. void Play();
#include <functional>
#include <string>

#define DECLARE_KIND(Name) \
  static const char* Kind() { return #Name; }

namespace eng {

struct Json {};

class Component {
 public:
  virtual ~Component() = default;
  virtual void Awake() {}
  virtual void OnTriggerEnter2D(int) {}
  void startCoroutine(int routine);
  const char* name() const { return "void Show();"; }
  bool operator<(const Component& other) const;
  explicit operator bool() const;
  DECLARE_KIND(Component)
  std::function<Json(const Component&)> save;

 protected:
  void Helper();

 private:
  void Refresh();
  int count_ = 0;
};

class Sound final : public Component {
 public:
  Sound() : volume_(1.0f), pitch_{2.0f} {}
  ~Sound() override = default;
  void Awake() override;
  void OnTriggerEnter2D(int) final {}
  void play();
  template <class T>
  T* getComponent() const {
    return nullptr;
  }
  enum class State { Playing, Stopped };

 private:
  float volume_;
  float pitch_;
};

// The library's header is not read: its virtual methods keep the library's names.
class ContactQueue : public b2ContactListener {
 public:
  void BeginContact(int contact) override { last_ = contact; }
  void EndContact(int contact) final;

 private:
  struct Entry {
    void Merge();
  };
  int last_ = 0;
};

inline void FreeFunction() {
  struct Local {
    void Inside() {}
  };
  Local().Inside();
}

}  // namespace eng
