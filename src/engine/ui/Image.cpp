#include "engine/ui/Image.h"

namespace engine {

void Image::SetNativeSize() {
    if (_texture) Frame().SetSize(Vec2(_texture->Size()) * glm::abs(uv.Size()));
}

} // namespace engine
