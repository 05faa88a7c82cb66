#pragma once

// The numbers and names that the reader and the writer share, called as MS-NRBF calls them.

#include <cstdint>

#include "platform/nrbf/RecordList.h"

namespace drovana::nrbf {

inline constexpr int kMajorVersion = 1;
inline constexpr int kMinorVersion = 0;

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySingleObject = 16,
};

enum class BinaryType : std::uint8_t { Primitive, String, Object, SystemClass, Class, ObjectArray };

enum class PrimitiveType : std::uint8_t { None = 0, Boolean = 1, Int32 = 8, Single = 11 };

// None for a string, which is an object.
constexpr PrimitiveType primitiveOf(FieldType type) {
    switch (type) {
        case FieldType::Int32: return PrimitiveType::Int32;
        case FieldType::Single: return PrimitiveType::Single;
        case FieldType::Boolean: return PrimitiveType::Boolean;
        default: return PrimitiveType::None;
    }
}

// A member of a class as the stream lays it out: a bare primitive, or else a whole record.
struct Slot {
    std::string_view name;
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
};

inline constexpr std::string_view kListClass = "System.Collections.ArrayList";

inline std::vector<Slot> listSlots() {
    return {{"_items", BinaryType::ObjectArray},
            {"_size", BinaryType::Primitive, PrimitiveType::Int32},
            {"_version", BinaryType::Primitive, PrimitiveType::Int32}};
}

inline std::vector<Slot> slotsOf(const RecordClass& recordClass) {
    std::vector<Slot> slots;
    for (const auto& [name, type] : recordClass.members) {
        slots.push_back({name, type == FieldType::String ? BinaryType::String : BinaryType::Primitive,
                         primitiveOf(type)});
    }
    return slots;
}

} // namespace drovana::nrbf
