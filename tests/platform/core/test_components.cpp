/*
 * Registers fields and operations of the journal-writing components under string names, through
 * which tests call Tick and SetSpeed on a Probe.
 */
#include "test_components.h"

namespace core_test {

ENG_KIND(Probe) {
  k.field("label", &Probe::label);
  k.field("speed", &Probe::speed);
  k.field("count", &Probe::count);
  k.field("tint", &Probe::tint);
  k.field("partner", &Probe::partner);
  k.op("Tick", &Probe::Tick);
  k.op("SetSpeed", &Probe::SetSpeed);
}

ENG_KIND(LateProbe) {
  k.field("label", &LateProbe::label);
  k.order(100);
}

ENG_KIND(Singleton) {}

}  // namespace core_test
