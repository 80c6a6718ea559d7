#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// The test name of a table case: its name with every character a test name
// may not hold turned into '_'.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}
