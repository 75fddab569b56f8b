#pragma once
// Each line marked refused declares a public engine method in PascalCase that callers would call.
#include <string>

namespace eng {

class Text {
 public:
  void SetText(std::string value);  // refused
  void setColor(int color);
  static Text* Find(const std::string& name);          // refused
  [[nodiscard]] bool IsEmpty() const { return true; }  // refused
  template <class T>
  T* GetComponent() const;  // refused
  virtual void Show() {}    // refused

 private:
  void Layout();
};

struct Point {
  float Length() const;  // refused
};

class Label : public Text {
 public:
  // An override of the engine's own PascalCase method is as much of one.
  void Show() override;  // refused

 protected:
  void Draw();

 public:
  struct Style {
    int Size() const;  // refused
  };
};

}  // namespace eng
