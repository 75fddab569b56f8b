/*
 * Keeps one optional extra key for each of two roles in the preferences, by name. canChoose holds
 * the refusals, and both storing and reading go through it, so a refused name that got into the
 * preferences some other way reads as none.
 */
#include "level/extra_keys.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "platform/input/replay.h"
#include "platform/storage/preferences.h"
#include "shared/preference_keys.h"

namespace brindle {

namespace {

using eng::Key;

bool oneOf(Key key, std::initializer_list<Key> keys) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

ExtraKeyRole other(ExtraKeyRole role) { return role == ExtraKeyRole::Shoot ? ExtraKeyRole::Back : ExtraKeyRole::Shoot; }

}  // namespace

std::string_view preferenceOf(ExtraKeyRole role) {
  return role == ExtraKeyRole::Shoot ? pref::ShootKey : pref::BackKey;
}

bool canChoose(ExtraKeyRole role, Key key) {
  if (key == Key::Count || oneOf(key, {Key::Backspace, Key::Space, Key::F3, Key::F11, Key::Escape, Key::W}))
    return false;
  // Tab passes for both roles, while Return and the arrows pass for the shot alone.
  if (role == ExtraKeyRole::Back) return !oneOf(key, {Key::Return, Key::Left, Key::Right, Key::Up, Key::Down});
  return true;
}

Key storedExtraKey(const eng::Preferences& prefs, ExtraKeyRole role) {
  const std::optional<Key> key = eng::keyFromName(
      pref::read(prefs, role == ExtraKeyRole::Shoot ? pref::extra_keys::ShootKey : pref::extra_keys::BackKey));
  return key && canChoose(role, *key) ? *key : Key::Count;
}

bool storeExtraKey(eng::Preferences& prefs, ExtraKeyRole role, Key key) {
  if (key == Key::Count) {
    prefs.setString(preferenceOf(role), "");
    return true;
  }
  // With K held for back, choosing K for the shot returns false and leaves both choices as they
  // were.
  if (!canChoose(role, key) || storedExtraKey(prefs, other(role)) == key) return false;
  prefs.setString(preferenceOf(role), std::string(eng::keyName(key)));
  return true;
}

}  // namespace brindle
