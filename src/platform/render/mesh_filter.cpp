/*
 * Registers the filter's mesh as the field "mesh".
 */
#include "platform/render/mesh_filter.h"

#include "platform/core/engine.h"

namespace eng {

ENG_KIND(MeshFilter) { k.field("mesh", &MeshFilter::mesh); }

}  // namespace eng
