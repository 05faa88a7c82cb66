#pragma once

// A list of records as a file of the data folder.

#include "core/save/RecordLayout.h"
#include "platform/DataFolder.h"

namespace drovana {

template <class T>
void saveList(std::string_view file, const std::vector<T>& list) {
    DataFolder::write(file, encodeList(list));
}

// A missing file leaves the list as it was, and so does a damaged one, which is set aside.
template <class T>
void loadList(std::string_view file, std::vector<T>& list) {
    const std::optional<std::string> bytes = DataFolder::read(file);
    if (!bytes) return;
    try {
        list = decodeList<T>(*bytes);
    } catch (const nrbf::FormatError& error) {
        DataFolder::setAside(file, error.what());
    }
}

} // namespace drovana
