#pragma once

#include <vector>

#include "core/TeamManagement.h"

namespace drovana {

// The squad's file.
class PlayerListStorage {
public:
    // Inside a Preferences::Transaction, the squad reaches the disk together with its price.
    static void plistSave(const std::vector<TeamManagement>& playerList);

    // Fills the hub's teamPlayerList, unless the file is missing or damaged.
    static void plistLoad();
};

} // namespace drovana
