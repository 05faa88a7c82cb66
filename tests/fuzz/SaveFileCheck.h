#pragma once

#include "core/save/RecordLayout.h"

namespace drovana {

// What must hold for any bytes at all: the reader either refuses them, or gives a list that can be written
// and read again unchanged. The written forms are compared because a skill may be NaN.
template <class T>
bool isRefusedOrStable(std::string_view bytes) {
    std::string written;
    try {
        written = encodeList(decodeList<T>(bytes));
    } catch (const nrbf::FormatError&) {
        return true;
    }
    return encodeList(decodeList<T>(written)) == written;
}

inline bool isHandledSoundly(std::string_view bytes) {
    return isRefusedOrStable<tournamentTeam>(bytes) && isRefusedOrStable<TeamManagement>(bytes);
}

} // namespace drovana
