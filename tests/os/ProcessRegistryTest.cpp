/*
 * Checks the registry that undoes process-wide state between tests. Objects enlist a function that
 * drops them, values one that resets them, and resetAll() calls these from the newest entry to the
 * oldest. The helper types write their names to one shared list as they are undone, which makes
 * the order visible.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "os/ProcessRegistry.h"

namespace {

using sys::ProcessRegistry;

// What the registry undid, oldest first; only the objects of these tests write here.
std::vector<std::string>& undone() {
    static std::vector<std::string> names;
    return names;
}

// A singleton of its own kind per N: built on first use, enlisted as an instance.
template <int N>
struct Instance {
    static const char* name() {
        // The text is static because name() hands out a pointer into it, which must stay valid
        // after the call.
        static const std::string text = "instance " + std::to_string(N);
        return text.c_str();
    }
    static bool& alive() {
        static bool flag = false;
        return flag;
    }
    static void use() {
        if (alive()) return;
        alive() = true;
        ProcessRegistry::enlistInstance(name(), &drop);
    }
    static void drop() {
        // The entry is withdrawn here and not by the caller, so dropping the object directly also
        // leaves no entry behind for a later reset.
        ProcessRegistry::withdraw(&drop);
        alive() = false;
        undone().push_back(name());
    }
};

// A setting that lives as long as the process.
int setting = 0;
void resetSetting() {
    setting = 0;
    undone().push_back("setting");
}

bool listed(const std::string& name) {
    std::vector<ProcessRegistry::Listed> entries = ProcessRegistry::entries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const ProcessRegistry::Listed& e) { return e.name == name; });
}

class ProcessRegistryTest : public ::testing::Test {
protected:
    // The reset comes before the clearing, because undoing what an earlier test left writes names
    // to the list. The setting is enlisted first and is therefore the oldest entry, undone after
    // the instances in use.
    void SetUp() override {
        ProcessRegistry::resetAll();
        undone().clear();
        ProcessRegistry::enlistValue("setting", &resetSetting);
    }
};

TEST_F(ProcessRegistryTest, ResetUndoesTheNewestFirst) {
    setting = 5;
    Instance<1>::use();
    Instance<2>::use();
    ProcessRegistry::resetAll();
    EXPECT_EQ(undone(), (std::vector<std::string>{"instance 2", "instance 1", "setting"}));
    EXPECT_FALSE(Instance<1>::alive());
    EXPECT_FALSE(Instance<2>::alive());
    EXPECT_EQ(setting, 0);
}

// A reset removes instances because their drop withdraws them, while a value stays enlisted for
// the next reset.
TEST_F(ProcessRegistryTest, InstancesLeaveTheListAndValuesKeepTheirPlace) {
    Instance<1>::use();
    ProcessRegistry::resetAll();
    for (const ProcessRegistry::Listed& entry : ProcessRegistry::entries())
        EXPECT_FALSE(entry.instance) << entry.name;
    EXPECT_FALSE(listed("instance 1"));
    EXPECT_TRUE(listed("setting"));

    // Built again, it enlists anew, after the setting, and goes first on the next reset.
    Instance<1>::use();
    EXPECT_TRUE(listed("instance 1"));
    undone().clear();
    ProcessRegistry::resetAll();
    EXPECT_EQ(undone(), (std::vector<std::string>{"instance 1", "setting"}));
}

TEST_F(ProcessRegistryTest, AnInstanceDestroyedByOtherMeansIsNotDroppedAgain) {
    Instance<1>::use();
    Instance<1>::drop();
    EXPECT_FALSE(listed("instance 1"));
    undone().clear();
    ProcessRegistry::resetAll();
    EXPECT_EQ(undone(), (std::vector<std::string>{"setting"}));
}

// Both names are already enlisted, so the second calls must leave the entries as they are.
TEST_F(ProcessRegistryTest, EnlistingTwiceKeepsOneEntry) {
    Instance<1>::use();
    ProcessRegistry::enlistInstance(Instance<1>::name(), &Instance<1>::drop);
    ProcessRegistry::enlistValue("setting", &resetSetting);
    auto entries = ProcessRegistry::entries();
    EXPECT_EQ(
        std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.name == "instance 1"; }),
        1);
    EXPECT_EQ(
        std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.name == "setting"; }), 1);
}

// An older object whose teardown uses a newer one builds it again; the reset drops that one too.
struct Rebuilder {
    static bool& alive() {
        static bool flag = false;
        return flag;
    }
    static void drop() {
        ProcessRegistry::withdraw(&drop);
        alive() = false;
        // By this time the reset has already dropped instance 3, so this call builds and enlists
        // it again as the newest entry.
        Instance<3>::use();
        undone().push_back("rebuilder");
    }
};

// Instance 3 is newest and goes first, then the rebuilder brings it back. The reset still undoes
// the setting and then drops instance 3 a second time, so one pass over the starting entries would
// not be enough.
TEST_F(ProcessRegistryTest, AnInstanceRebuiltDuringTheResetDoesNotSurviveIt) {
    // Set by hand, since this type has no function that builds it.
    Rebuilder::alive() = true;
    ProcessRegistry::enlistInstance("rebuilder", &Rebuilder::drop);
    Instance<3>::use();
    ProcessRegistry::resetAll();
    EXPECT_EQ(undone(), (std::vector<std::string>{"instance 3", "rebuilder", "setting", "instance 3"}));
    EXPECT_FALSE(Instance<3>::alive());
    for (const ProcessRegistry::Listed& entry : ProcessRegistry::entries())
        EXPECT_FALSE(entry.instance) << entry.name;
}

}  // namespace
