#pragma once
// What a device shows, as tightly packed 4-byte pixels row after row, so two pictures
// compare with == whatever the surfaces' row padding.
#include <vector>

#include "platform/render/render_device.h"

namespace testing_support {

inline std::vector<unsigned char> screenBytes(const eng::RenderDevice& device) {
  eng::SurfacePtr pixels = device.readPixels();
  std::vector<unsigned char> bytes;
  for (int y = 0; y < pixels->h; ++y) {
    const auto* row = static_cast<const unsigned char*>(pixels->pixels) + y * pixels->pitch;
    bytes.insert(bytes.end(), row, row + pixels->w * 4);
  }
  return bytes;
}

}  // namespace testing_support
