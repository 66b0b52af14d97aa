// What `--version` says: the project version and, for a build from git, its commit.
#pragma once

#include <string>
#include <string_view>

// The commit the binary was built from, "-dirty" appended for local changes; empty outside git.
std::string_view BuildCommit();

// "dragonguard 0.3.2 (commit 1a2b3c4d5e6f)", or without the commit part when there is none.
std::string VersionText();
