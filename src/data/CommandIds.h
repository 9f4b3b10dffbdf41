#pragma once

// The numbers of the commands that the document and the pages post to the main window.
namespace OrvexCommand {
constexpr int Words = 32774;
constexpr int Start = 32775;
}  // namespace OrvexCommand
