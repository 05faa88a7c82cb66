/*
 * Turns lists of saved structs into nrbf bytes and back. One table of columns per struct drives
 * the class description, the writing and the reading, so all three share one field order. Encoding
 * copies values out through the table's member pointers, and decoding walks the same table to put
 * them back.
 */
#pragma once

// How the two kinds of saved record appear in a file. Existing saves depend on these names.

#include <array>

#include "core/TeamManagement.h"
#include "core/tournamentTeam.h"
#include "platform/nrbf/RecordList.h"

namespace drovana {

template <class T>
struct Column {
    std::string_view name;
    std::variant<std::string T::*, int T::*, float T::*, bool T::*> member; // in the order of nrbf::FieldType
};

// Left undefined, so that a type without a table of its own fails to compile.
template <class T>
struct RecordLayout;

template <>
struct RecordLayout<tournamentTeam> {
    static constexpr std::string_view kClassName = "tournamentTeam";
    // The count is kept by hand. One larger than the number of rows would compile and add columns
    // with an empty name and a null member.
    static constexpr std::array<Column<tournamentTeam>, 8> kColumns{{
        {"name", &tournamentTeam::name},
        {"pointss", &tournamentTeam::pointss},
        {"matchNumber", &tournamentTeam::matchNumber},
        {"win", &tournamentTeam::win},
        {"lose", &tournamentTeam::lose},
        {"draw", &tournamentTeam::draw},
        {"playing", &tournamentTeam::playing},
        {"alreadyPlayedWithHost", &tournamentTeam::alreadyPlayedWithHost},
    }};
};

template <>
struct RecordLayout<TeamManagement> {
    static constexpr std::string_view kClassName = "TeamManagement";
    // A column's file type follows the declared type of its member, so changing that type in the
    // struct changes the file format too.
    static constexpr std::array<Column<TeamManagement>, 6> kColumns{{
        {"PlayerName", &TeamManagement::PlayerName},
        {"ShirtNumber", &TeamManagement::ShirtNumber},
        {"Aggression", &TeamManagement::Aggression},
        {"Dribling", &TeamManagement::Dribling},
        {"Physical", &TeamManagement::Physical},
        {"BallControl", &TeamManagement::BallControl},
    }};
};

template <class T>
nrbf::RecordClass recordClassOf() {
    nrbf::RecordClass recordClass{RecordLayout<T>::kClassName, {}};
    for (const Column<T>& column : RecordLayout<T>::kColumns) {
        // The variant's index serves as the field type: pointss is an int member, so it gives
        // index 1, and playing, a bool, gives 3.
        recordClass.members.push_back({column.name, static_cast<nrbf::FieldType>(column.member.index())});
    }
    return recordClass;
}

template <class T>
std::string encodeList(const std::vector<T>& list) {
    std::vector<nrbf::Record> records;
    for (const T& item : list) {
        nrbf::Record& record = records.emplace_back();
        for (const Column<T>& column : RecordLayout<T>::kColumns) {
            std::visit([&](auto member) { record.emplace_back(item.*member); }, column.member);
        }
    }
    return nrbf::writeList(recordClassOf<T>(), records);
}

// Throws nrbf::FormatError.
template <class T>
std::vector<T> decodeList(std::string_view bytes) {
    // Stays local until it is complete, so a throw while reading leaves the caller without a
    // partial list.
    std::vector<T> list;
    for (const nrbf::Record& record : nrbf::readList(recordClassOf<T>(), bytes)) {
        T& item = list.emplace_back();
        auto field = record.begin();
        for (const Column<T>& column : RecordLayout<T>::kColumns) {
            // Type is deduced from the member pointer and selects the alternative to read. One
            // field is taken per column, so each record must hold its values in the table's order
            // and types.
            std::visit([&]<class Type>(Type T::*member) { item.*member = std::get<Type>(*field++); },
                       column.member);
        }
    }
    return list;
}

} // namespace drovana
