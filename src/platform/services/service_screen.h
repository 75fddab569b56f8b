#pragma once
// The screens a game service draws over the game (its achievements, its saved-game
// selection): a wooden panel with a title, rows with a badge, a name and a detail line,
// and a close button; Escape closes it too. Rows may be picked or deleted. The screen is
// an object of the running scene, so it ends with the scene; it answers closed then.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace eng {

class Engine;

struct ServiceScreenRow {
  std::string badge;  // a sprite; empty: none
  std::string title;
  std::string detail;
  bool dimmed = false;
};

struct ServiceScreenLayout {
  std::string title;
  std::vector<ServiceScreenRow> rows;
  std::string emptyText;  // shown when there are no rows
  bool pickable = false;
  bool deletable = false;
};

class ServiceScreen : public Component {
 public:
  static constexpr int kSortingOrder = 1000;

  // Exactly one of these answers, once: a pick, or the close (button, Escape, scene end).
  std::function<void(int row)> onPick;
  std::function<void()> onClose;
  // The screen stays open; the owner usually replaces it with a fresh one.
  std::function<void(int row)> onDelete;

  void Update() override;
  void OnDestroy() override;

  void close();
  void pick(int row);
  void deleteRow(int row);
  // Forgets the callbacks and goes, without answering (a screen that replaces it answers).
  void handOver();

 private:
  bool answered_ = false;
};

// Builds the screen on top of everything in the running scene.
ServiceScreen* openServiceScreen(Engine& engine, const ServiceScreenLayout& layout);

}  // namespace eng
