#pragma once

#include <string>

namespace example {

class MainWindow;

// Works the browser by keyboard as a user would, then saves a picture of the window as a PNG file.
// Throws when nothing could be selected or marked, or the file cannot be written.
void TakeTour(const MainWindow& window, const std::wstring& pictureFile);

}  // namespace example
