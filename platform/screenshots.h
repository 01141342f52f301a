#pragma once
// F12's pictures of the moment: where they go and what they are called.
#include <ctime>
#include <filesystem>

namespace platform {

// The user's pictures folder: $XDG_PICTURES_DIR, else what `xdg-user-dir PICTURES` says,
// else ~/Pictures. Empty when there is no home to put it in.
std::filesystem::path pictures_folder();

// A new file in `folder` named with the local date and time ("Bramble Manor 2025-03-01
// 18.04.07.png"), numbered when a picture of that second is already there.
std::filesystem::path screenshot_path(const std::filesystem::path& folder, std::time_t when);

}  // namespace platform
