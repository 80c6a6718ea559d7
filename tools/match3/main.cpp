// match3: the command-line program. Sub-commands are added by the subsystems as they land.
#include <cstdio>
#include <cstring>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace {

int runEngineSecond() {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    int updates = 0;
    scene->schedule([&updates](float) { ++updates; }, "count");
    director->runFrames(60);
    std::printf("engine: %llu frames, %d scene updates, visible %.0fx%.0f\n",
                static_cast<unsigned long long>(director->getTotalFrames()), updates,
                director->getVisibleSize().width, director->getVisibleSize().height);
    director->reset();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "engine") == 0) return runEngineSecond();
    std::fprintf(stderr, "usage: match3 engine\n");
    return 2;
}
