#include "tests/support/ProcessState.h"

#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/MessageBox.h"
#include "os/ProcessRegistry.h"
#include "os/Seam.h"

namespace m3test {

eng::Scene* startFreshScene() {
    eng::Director::getInstance()->reset();
    eng::Log::clear();
    eng::MessageBox::clear();
    sys::Seam::seedAll(7);
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    return scene;
}

void resetProcessState() {
    sys::ProcessRegistry::resetAll();
}

}  // namespace m3test
