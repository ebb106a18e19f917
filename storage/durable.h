// Stores that are durable only once someone else has them: a browser keeps the game's
// files in memory and writes them to its own database (IndexedDB) when asked. Its back
// end sets the hook; the storage asks it after every store and removal has reached the
// file system. Natively there is no hook: fsync makes a store durable.
#pragma once

#include <string>

// Asked with the path stored or removed: 0 when the store is (or is being made) durable,
// or the errno it fails with (ENOSPC when the database is full, as on a full card).
using DurableHook = int (*)(const std::string& path);
void storageSetDurableHook(DurableHook hook);
