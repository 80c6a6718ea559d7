/*
 * Runs an empty scene for sixty frames and prints the director's frame total, the number of times
 * the scene's scheduled callback ran and the visible size. The command takes no positional words;
 * one ends it with the usage text.
 */
#include "EngineCommand.h"

#include <cstdio>

#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

int EngineCommand::run(Arguments& arguments) {
    if (!arguments.positional().empty()) {
        std::fprintf(stderr, "usage: match3 engine\n");
        return USAGE;
    }
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    int updates = 0;
    scene->schedule([&updates](float) { ++updates; }, "count");
    director->runFrames(60);
    std::printf("engine: %llu frames, %d scene updates, visible %.0fx%.0f\n",
                static_cast<unsigned long long>(director->getTotalFrames()), updates,
                director->getVisibleSize().width, director->getVisibleSize().height);
    return 0;
}
