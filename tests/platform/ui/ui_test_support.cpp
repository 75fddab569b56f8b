/*
 * Registers the two test components, so that scenes can create them and bind UiProbe's methods by
 * name.
 */
#include "ui_test_support.h"

#include "platform/core/kind_registry.h"

namespace ui_test {

ENG_KIND(UiProbe) {
  k.op("Note", &UiProbe::Note);
  k.op("SetCount", &UiProbe::SetCount);
  k.op("SetRatio", &UiProbe::SetRatio);
  k.op("SetFlag", &UiProbe::SetFlag);
  k.op("Ping", &UiProbe::Ping);
}

ENG_KIND(TouchWatcher) {}

}  // namespace ui_test
