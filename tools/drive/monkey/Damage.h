#pragma once

// What a failing disk or a meddling player does to the data folder while the game is closed.

#include <filesystem>

namespace drovana {

class Whims;

// Leaves a well-formed file in which some values have the wrong type, or lie anywhere in or out of range.
void damagePreferences(const std::filesystem::path& folder, Whims& whims);

// Cuts, garbles or removes some files, or leaves them well-formed with nonsense in their rows.
void damageFiles(const std::filesystem::path& folder, Whims& whims);

} // namespace drovana
