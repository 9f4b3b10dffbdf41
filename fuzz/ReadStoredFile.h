#pragma once

#include <cstddef>
#include <cstdint>

// Feeds arbitrary bytes to every reader of a stored file: the spelling list, the user file and
// the three result files. Damaged input may only end in the archive's or the file's failure.
void ReadStoredFile(const std::uint8_t* data, std::size_t size);
