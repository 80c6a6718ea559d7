#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/match3/RunMatch3.h"

#ifndef M3_README
#error "M3_README must name the repository's README"
#endif

namespace {

using Options = std::set<std::string>;
// Options by command; "" holds those of match3 itself (before the command).
using Book = std::map<std::string, Options>;

const char* const GLOBAL = "";

// The options ("--word") a text names.
Options optionsIn(const std::string& text) {
    static const std::regex option("--[a-z][a-z0-9-]*");
    Options found;
    for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it) found.insert(it->str());
    return found;
}

// What `match3` alone prints: its own options on the first line, then one line per command.
Book usageBook(const std::string& usage) {
    Book book;
    std::istringstream lines(usage);
    std::string line;
    std::getline(lines, line);
    book[GLOBAL] = optionsIn(line);
    static const std::regex command("^  match3 ([a-z0-9]+)(.*)$");
    std::smatch m;
    while (std::getline(lines, line))
        if (std::regex_match(line, m, command)) book[m[1].str()] = optionsIn(m[2].str());
    return book;
}

// The README's options, each under the command last named as `match3 COMMAND` before it in the
// same list item (`match3` alone, or followed by an option, names match3 itself). Options outside
// any such mention belong to other tools.
Book readmeBook(const std::string& readme) {
    Book book;
    static const std::regex token("`match3(?:[ ]+([a-z0-9]+))?|--[a-z][a-z0-9-]*");
    std::istringstream lines(readme);
    std::string line;
    const std::string* current = nullptr;
    std::string command;
    while (std::getline(lines, line)) {
        if (line.rfind("- ", 0) == 0 || line.rfind("#", 0) == 0) current = nullptr;
        for (std::sregex_iterator it(line.begin(), line.end(), token), end; it != end; ++it) {
            const std::string text = it->str();
            if (text[0] == '`') {
                const std::string word = (*it)[1].str();
                command = word.empty() ? GLOBAL : word;
                book[command];
                current = &command;
            } else if (current && (it->position() == 0 || std::string(" `[(|").find(line[it->position() - 1]) !=
                                                                std::string::npos)) {
                book[*current].insert(text);
            }
        }
    }
    return book;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string joined(const Options& options) {
    std::string out;
    for (const std::string& o : options) out += (out.empty() ? "" : " ") + o;
    return out;
}

Options minus(const Options& a, const Options& b) {
    Options out;
    for (const std::string& o : a)
        if (!b.count(o)) out.insert(o);
    return out;
}

class Usage : public ::testing::Test {
protected:
    void SetUp() override {
        m3test::ProgramRun run = m3test::runMatch3({});
        ASSERT_EQ(run.status, 0) << run.err;
        usage = usageBook(run.out);
        ASSERT_GT(usage.size(), 1u) << run.out;
    }
    Book usage;
};

TEST_F(Usage, EveryOptionOfTheUsageIsInTheReadmeAndEveryReadmeOptionInTheUsage) {
    const Book readme = readmeBook(readFile(M3_README));
    for (const auto& [command, options] : usage) {
        SCOPED_TRACE("match3 " + command);
        const auto found = readme.find(command);
        const Options described = found == readme.end() ? Options{} : found->second;
        EXPECT_EQ(joined(minus(options, described)), "") << "in the usage, not in the README";
        EXPECT_EQ(joined(minus(described, options)), "") << "in the README, not in the usage";
    }
    for (const auto& entry : readme)
        EXPECT_TRUE(usage.count(entry.first)) << "the README names match3 " << entry.first << ", which the usage lacks";
}

// A command that refuses its words prints its own usage; it names the options of its usage line.
TEST_F(Usage, ACommandsOwnUsageNamesTheOptionsOfItsLine) {
    for (const auto& [command, options] : usage) {
        if (command == GLOBAL) continue;
        SCOPED_TRACE("match3 " + command);
        m3test::ProgramRun run = m3test::runMatch3({command, "--no-such-option"});
        const size_t at = run.err.find("usage: match3 " + command);
        if (at == std::string::npos) continue;  // refused without its usage (sdk names the bad word)
        Options own = optionsIn(run.err.substr(at));
        own.erase("--no-such-option");
        EXPECT_EQ(joined(own), joined(options));
    }
}

}  // namespace
