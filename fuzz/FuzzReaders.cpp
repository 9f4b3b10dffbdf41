// libFuzzer entry: arbitrary bytes into the stored-file readers.

#include "ReadStoredFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ReadStoredFile(data, size);
    return 0;
}
