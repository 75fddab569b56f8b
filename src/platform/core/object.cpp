/*
 * Gives each object the next number of one process-wide counter, from 1.
 */
#include "platform/core/object.h"

namespace eng {

namespace {
std::uint64_t nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++) {}

}  // namespace eng
