// Shared by the fuzz targets: each input is handed to a reader's parser as the bytes of
// the file (no file is written or read), and a check aborts (so that libFuzzer reports
// the input) when a parser broke one of its promises.
#pragma once

#include "achievements/internal/files.h"
#include "achievements/internal/service.h"
#include "fuzz_check.h"

inline bool hasZeroByte(const std::string& text)
{
    return text.find('\0') != std::string::npos;
}
