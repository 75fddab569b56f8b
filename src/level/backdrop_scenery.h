#pragma once
// The larger shapes of a chapter's backdrop (rivers, the cave's ceiling, chimneys, factory
// halls), each a picture on a child of this object. A shape that a collider of the level
// would cut reads as part of the level (a river in a pit, a chimney for a platform, a ceiling
// running into a wall), so when the level starts every child whose picture, grown by
// `clearance` world units, overlaps a collider's box is hidden. The creature does not count:
// it moves. One backdrop serves every level of its chapter, whatever their layouts.
#include "platform/core/component.h"

namespace brindle {

class BackdropScenery : public eng::Component {
 public:
  float clearance = 0;

  void Start() override;
};

}  // namespace brindle
