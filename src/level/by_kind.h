#pragma once
// Components reached by the registered name of their kind rather than their C++ type.
//
// Going through the kind registry keeps the level code free of their headers: a call to
// a kind that is not in the scene does nothing and says so by its result, which is how
// optional partners are skipped.
#include <optional>
#include <string_view>

#include "platform/core/engine.h"

namespace brindle {

// The first component of the kind on an active object of the running world, in scene order.
eng::Component* findByKind(std::string_view kind);
// Runs a registered operation; false (and nothing happens) without a component.
bool callByName(eng::Component* component, std::string_view operation, const eng::OpArg& arg = {});
// An editor value as the scene file writes it; none without the component or the field.
std::optional<eng::Json> fieldValue(const eng::Component* component, std::string_view field);
// Sets an editor value from its scene-file form; false without the component, without the
// field, or when the value does not fit it.
bool setFieldValue(eng::Component* component, std::string_view field, const eng::Json& value);

}  // namespace brindle
