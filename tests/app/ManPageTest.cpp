// The manual page lists exactly the options that `--help` prints.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "support/RunCommand.h"

#ifndef DG_GAME_EXE
#error "DG_GAME_EXE must name the dragonguard executable"
#endif

namespace {

// Collects capture group 1 of each match, so a pattern passed here must have one. Repeated names
// merge in the set.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    found.insert((*it)[1].str());
  return found;
}

// The long options of the help text: the first words of its indented option lines.
std::set<std::string> HelpOptions(const std::string& help) {
  std::set<std::string> found;
  std::istringstream lines(help);
  // Only indented lines count, and each gives at most one name. A line starting "  -h,--help"
  // yields "--help"; a space after the comma would stop the match.
  static const std::regex option(R"(^\s+(?:-[a-zA-Z],)?(--[a-z][a-z0-9-]*))");
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_search(line, m, option)) found.insert(m[1].str());
  }
  return found;
}

// The man page's options: the "\-\-name" words of the tags (.TP lines' next line) under OPTIONS.
std::set<std::string> ManOptions(const std::string& page) {
  auto from = page.find(".SH OPTIONS");
  // The search starts one character further on, or it would find the OPTIONS heading itself. If no
  // later heading exists, the section runs to the end of the page.
  auto to = page.find(".SH", from + 1);
  std::string section = page.substr(from, to == std::string::npos ? std::string::npos : to - from);
  std::set<std::string> found;
  std::istringstream lines(section);
  // Hyphens are written as `\-` in the page, so the capture may still hold backslashes:
  // `\-\-data\-dir` captures `data\-dir`, which the loop below turns into `--data-dir`.
  static const std::regex tag(R"(\\-\\-([a-z0-9\\-]+))");
  bool tagLine = false;
  for (std::string line; std::getline(lines, line);) {
    if (tagLine)
      for (auto name : Matches(line, tag)) {
        std::string plain;
        for (size_t i = 0; i < name.size(); ++i)
          if (name[i] != '\\') plain += name[i];
        found.insert("--" + plain);
      }
    // Set after the line has been handled, so the flag always speaks of the previous line. The
    // line must be exactly ".TP".
    tagLine = line == ".TP";
  }
  return found;
}

TEST(ManPage, ListsTheOptionsOfHelp) {
  std::ifstream file(DG_SOURCE_DIR "/packaging/dragonguard.6");
  ASSERT_TRUE(file) << "packaging/dragonguard.6 is missing";
  std::stringstream page;
  page << file.rdbuf();
  auto [code, help] = dgtest::RunCommand(std::string(DG_GAME_EXE) + " --help");
  ASSERT_EQ(code, 0) << help;
  auto inHelp = HelpOptions(help);
  auto inMan = ManOptions(page.str());
  // Guards against a help format that the pattern no longer reads: two empty sets would agree and
  // the test would pass for nothing.
  ASSERT_GT(inHelp.size(), 5u) << help;
  for (const auto& o : inHelp) EXPECT_TRUE(inMan.count(o)) << o << " is in --help but not in dragonguard.6";
  for (const auto& o : inMan) EXPECT_TRUE(inHelp.count(o)) << o << " is in dragonguard.6 but not in --help";
}

}  // namespace
