#pragma once

// A list of records as a file of the data folder.

#include <algorithm>
#include <functional>

#include "core/save/RecordLayout.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"

namespace drovana {

// At once, or with the preferences at the end of a Preferences::Transaction. False when the file cannot be
// written, which holds back the preferences too until it can.
template <class T>
bool saveList(std::string_view file, const std::vector<T>& list) {
    return Preferences::writeFile(file, encodeList(list));
}

// A missing file leaves the list as it was, and so does a damaged one, which is set aside. A file counts as
// damaged too when `isReachable` refuses one of its records.
template <class T>
void loadList(std::string_view file, std::vector<T>& list,
              const std::function<bool(const T&)>& isReachable = nullptr) {
    const std::optional<std::string> bytes = Preferences::readFile(file);
    if (!bytes) return;
    try {
        std::vector<T> loaded = decodeList<T>(*bytes);
        if (isReachable && !std::ranges::all_of(loaded, isReachable))
            return DataFolder::setAside(file, "it holds values that no game reaches");
        list = std::move(loaded);
    } catch (const nrbf::FormatError& error) {
        DataFolder::setAside(file, error.what());
    }
}

} // namespace drovana
