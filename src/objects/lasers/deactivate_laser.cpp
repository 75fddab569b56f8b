#include "objects/lasers/deactivate_laser.h"

#include "platform/core/engine.h"

namespace brindle {

void DeactivateLaser::Start() { invokeRepeating("ChangeActiveStatusLaser", startTime, deactivateTime); }

void DeactivateLaser::ChangeActiveStatusLaser() {
  isLaserActive = !isLaserActive;
  // A lever may have removed the laser for good; the timetable then has nothing to switch.
  if (eng::GameObject* beam = laser.get()) beam->setActive(isLaserActive);
}

ENG_KIND(DeactivateLaser) {
  k.field("laser", &DeactivateLaser::laser);
  k.field("deactivateTime", &DeactivateLaser::deactivateTime);
  k.field("startTime", &DeactivateLaser::startTime);
  k.field("isLaserActive", &DeactivateLaser::isLaserActive);
  k.op("ChangeActiveStatusLaser", &DeactivateLaser::ChangeActiveStatusLaser);
}

}  // namespace brindle
