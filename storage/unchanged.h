// Storing a file only when its bytes change: a memory card wears with every write, and a
// store costs two syncs, so a file that already holds the bytes is left as it is.
#pragma once

#include "storage/files.h"

#include <string>

// Whether `name` in `dir` is a regular file (no link followed) holding exactly `bytes`.
bool holdsBytes(const Directory& dir, const std::string& name, const std::string& bytes);

// storeFile (storage/safewrite.h) unless the file already holds `bytes` (compared again
// under the directory's lock before storing): 1 when the file holds them afterwards, 0
// when storing failed (said as storeFile says it). Anything else at the name (a link, a shorter or longer
// file, one that cannot be read) is replaced through the safe path.
int storeIfChanged(const Directory& dir, const std::string& name, const std::string& bytes);
