// Directories held open by descriptor, and bounded reads of regular files relative to
// them: the reading half of the program's one safe way to keep files (storage/safewrite.h
// is the writing half). Nothing here knows which files the program keeps.
#pragma once

#include <cstddef>
#include <string>

// A directory held open. Every file inside it is reached through `fd`, so a directory
// renamed or swapped for a link after it was opened is never entered by name again;
// `path` (ending in "/", or empty for the working directory) is for messages only.
// fd -1: not open, and `error` says why (0 when nobody tried).
struct Directory {
    int fd = -1;
    std::string path;
    int error = 0;
};

// The working directory, for the game's own files named by relative paths.
Directory workingDirectory();
// The path of `name` inside `dir`, for messages.
std::string pathIn(const Directory& dir, const std::string& name);

// Opens the directory at `path` (links followed: this is a place the program was told,
// such as the profile's base); 1 when open. `out.path` becomes `path` ending in "/".
int openDirectory(const std::string& path, Directory& out);
// Opens the directory `name` directly inside `parent`, never through a link; 1 when open.
int openDirectoryAt(const Directory& parent, const std::string& name, Directory& out);
// Makes the directory `name` inside `parent` (mode 0777 less the umask); 0 with errno
// set when it could not be made.
int makeDirectoryAt(const Directory& parent, const std::string& name);
void closeDirectory(Directory& dir);

// What a name inside a directory is, links not followed.
enum class EntryKind { Missing, Regular, Directory, Link, Other, Unknown };
EntryKind entryKind(const Directory& dir, const std::string& name);

// How a read went. Only a name that does not exist (ENOENT) is Missing; a name that holds
// anything but a regular file (a directory, a pipe, a device, a socket, or a link when
// links are not followed) is NotRegular and is never opened for waiting or read; every
// other failure to open or read is Failed. A file that was not Read is never to be taken
// for an empty one.
enum class ReadStatus { Read, Missing, NotRegular, Failed };
enum class Links { NotFollowed, Followed };

struct FileRead {
    ReadStatus status = ReadStatus::Failed;
    int error = 0;  // Failed: the errno of the failed call
    const char* kind = "";  // NotRegular: what the name holds, as "a pipe (FIFO)"
    std::string bytes;  // Read: the file's first bytes, at most the cap
    bool cut = false;  // Read: the file holds more than the cap
};

// Reads at most `cap` bytes of `name` inside `dir`. The file is opened without waiting
// (O_NONBLOCK), checked with fstat to be a regular file, then read into memory of the
// size it holds (never of the cap).
FileRead readRegularFile(const Directory& dir, const std::string& name, size_t cap, Links links);
// Why a read that was neither Read nor Missing failed, as a few words.
std::string readProblem(const FileRead& read);
