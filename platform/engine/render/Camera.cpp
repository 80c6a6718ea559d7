#include "engine/render/Camera.h"

namespace eng {

const Camera* Camera::_visiting = nullptr;

Camera* Camera::getDefaultCamera() {
    // Never destroyed, like the director it serves.
    static Camera* camera = new Camera();
    return camera;
}

}  // namespace eng
