#pragma once
// Reading a file that anyone may have put in our way: a content folder, the player's data
// folder, a settings file, a scenario. Only a regular file is read (never a FIFO, a device or a
// folder, which could block or never end), and never more than a limit, so a hostile name cannot
// hang or exhaust the game. It lives with the display runtime, the lowest layer, so that content
// loading reads its files the same way the platform's stores and the app do.
#include <cstddef>
#include <string>

namespace display {

enum class ReadResult {
    Ok,          // *text holds the whole file
    Absent,      // nothing of that name (a dangling link counts as nothing)
    NotRegular,  // a folder, FIFO, device or socket
    TooLarge,    // more than maxBytes
    Failed,      // it exists but cannot be opened or read
};

// Reads the file at path into *text. On anything but Ok, *why (when given) says what was wrong in
// a few words ("is a folder", "is larger than 4 MB", "cannot be read (Permission denied)").
ReadResult readRegularFile(const std::string& path, size_t maxBytes, std::string* text, std::string* why);

}  // namespace display
