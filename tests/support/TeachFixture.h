#pragma once

#include <string>
#include <vector>

namespace m3test {

// One step of a tutorial source: its step type and its values by field name, as a JSON object
// (the bundled declarations name the fields); a value count below 0 writes every declared field.
struct TeachStep {
    int type = 0;
    std::string values = "{}";
    int valueCount = -1;
};
using TeachTutorial = std::vector<TeachStep>;

// The bundled source of the tutorial data with its tutorials replaced, as JSON text.
std::string teachSource(const std::vector<TeachTutorial>& tutorials);
// Packs that source with qzpack into "teachData.bin" of a fresh folder; empty when it fails.
std::string packTutorials(const std::vector<TeachTutorial>& tutorials);
// Packed and read by the tutorial data, as start-up reads the bundled file.
bool loadTutorials(const std::vector<TeachTutorial>& tutorials);
// Tutorial 0 of one step of a type that never moves on, running on the running scene: the tutorial
// index is 0 until the test ends.
bool startOneStepTutorial();

}  // namespace m3test
