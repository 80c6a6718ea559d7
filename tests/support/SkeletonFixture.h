#pragma once

#include <string>
#include <utility>
#include <vector>

namespace m3test {

// Writes the skeletons of a fixture source (the form of tools/m3skel/skeletons.json) into a fresh
// folder that the file search finds first, so a test can give a real look name a skeleton that
// the build's assets leave without one. False, with a test failure, when the tool fails. The
// process reset drops the search path again.
bool useSkeletons(const std::string& source);
// The build's content holds a skeleton for most real look names: a test of a look without its
// skeleton hides those it names, for the rest of the test, behind files that do not read (each
// says so in the log once). The process reset drops them again.
bool hideSkeletons(const std::vector<std::string>& names);
// For a whole test program: every skeleton of the build's content but the kept ones is hidden
// from each of its tests, also across the process resets a test makes (a test that wants a
// skeleton writes its own).
void hideBuiltSkeletonsFromEveryTest(const std::vector<std::string>& keep);

// One animation of a fixture skeleton: it lasts the duration and keys the events (time, name).
struct FixtureAnimation {
    std::string name;
    float duration = 0.25f;
    std::vector<std::pair<float, std::string>> events;
};

// A source of one skeleton of that name: a 60 x 60 image on the slot "yuansu" and the animations.
std::string skeletonSource(const std::string& name, const std::vector<FixtureAnimation>& animations);
// The same with "stand" (0.5 s) and "burst" (0.25 s, the event "boom" at 0.1 s).
std::string plainSkeleton(const std::string& name);

}  // namespace m3test
