#pragma once
// Writes its argument as a log line when its operation is called: a control or an
// animation event bound to it leaves a visible trace (demo scenes, checking bindings).
#include <string>

#include "platform/core/component.h"

namespace eng {

class LogWriter : public Component {
 public:
  void write(std::string line);
};

}  // namespace eng
