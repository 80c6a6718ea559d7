#pragma once

#include "engine/nodes/Node.h"

namespace eng {

enum class CameraFlag : unsigned short {
    DEFAULT = 1,
    USER1 = 1 << 1,
    USER2 = 1 << 2,
    USER3 = 1 << 3,
    USER4 = 1 << 4,
    USER5 = 1 << 5,
    USER6 = 1 << 6,
    USER7 = 1 << 7,
    USER8 = 1 << 8,
};

// The one camera pictures are drawn with: world units are frame pixels, (0, 0) at the bottom
// left. A node draws only when its camera mask shares a bit with the visiting camera's flag.
class Camera : public Node {
public:
    static Camera* getDefaultCamera();
    // The camera of the visit under way; null outside a picture.
    static const Camera* getVisitingCamera() { return _visiting; }
    static void setVisitingCamera(const Camera* camera) { _visiting = camera; }

    CameraFlag getCameraFlag() const { return _flag; }
    void setCameraFlag(CameraFlag flag) { _flag = flag; }

private:
    CameraFlag _flag = CameraFlag::DEFAULT;
    static const Camera* _visiting;
};

}  // namespace eng
