#pragma once

#include <rapidjson/document.h>

#include <string>

namespace qzpack {

// The short form of placeholder particle groups in a particle source: a "looks" list whose
// entries each become a group of one layer "main" with one emitter "look" and its record, a
// burst of dots of one colour (or a steady stream when it loops). See README.md.
class ParticleLooks {
public:
    // A copy of the source with every look added to "groups" and "emitters" and "looks" left
    // out; false, with the look's place in error, for a look that cannot be made.
    static bool expand(const rapidjson::Value& source, rapidjson::Document& out, std::string& error);
};

}  // namespace qzpack
