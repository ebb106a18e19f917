// Where the game's run-time files (bmps/ and data/) are found: the working directory,
// the build tree's resources/ next to the program, or the installed share/morlavia.
#pragma once

#include <string>
#include <vector>

// The directories to look in, in order, for a program that lives in programDirectory.
std::vector<std::string> resourceDirectories(const std::string& workingDirectory, const std::string& programDirectory);
// True when directory holds both bmps/ and data/.
bool holdsResources(const std::string& directory);
// Makes the first directory that holds the resources the working directory. When none
// does, prints one line naming every directory tried and returns false.
bool enterResourceDirectory();
