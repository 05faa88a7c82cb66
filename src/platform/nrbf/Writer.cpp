#include <bit>

#include "platform/nrbf/Codes.h"

namespace drovana::nrbf {
namespace {

constexpr std::string_view kLibrary = "Drovana, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Object ids. The records' follow these, and the strings' follow the records'.
constexpr int kListId = 1;
constexpr int kArrayId = 2;
constexpr int kLibraryId = 3;
constexpr int kFirstRecordId = 4;
constexpr int kNoHeaders = -1;

class Writer {
public:
    explicit Writer(int recordCount) : count(recordCount), nextStringId(kFirstRecordId + recordCount) {}

    void writeHeader() {
        put(RecordType::SerializedStreamHeader, kListId, kNoHeaders, kMajorVersion, kMinorVersion);
    }

    // The list has no spare capacity, and its version is what adding the records one by one would give.
    void writeListAndArray() {
        put(RecordType::SystemClassWithMembersAndTypes, kListId);
        describeClass(kListClass, listSlots());
        put(RecordType::MemberReference, kArrayId, count, count);

        put(RecordType::ArraySingleObject, kArrayId, count);
        for (int i = 0; i < count; ++i) put(RecordType::MemberReference, kFirstRecordId + i);
    }

    // The first record describes the class, and the others refer to it.
    void writeRecord(int index, const RecordClass& recordClass, const Record& record) {
        if (index == 0) {
            put(RecordType::BinaryLibrary, kLibraryId, kLibrary);
            put(RecordType::ClassWithMembersAndTypes, kFirstRecordId);
            describeClass(recordClass.name, slotsOf(recordClass));
            put(kLibraryId);
        } else {
            put(RecordType::ClassWithId, kFirstRecordId + index, kFirstRecordId);
        }
        for (const Field& field : record) {
            if (std::holds_alternative<std::string>(field))
                put(RecordType::BinaryObjectString, nextStringId++);
            std::visit([this](const auto& value) { put(value); }, field);
        }
    }

    std::string finish() {
        put(RecordType::MessageEnd);
        return std::move(bytes);
    }

private:
    void describeClass(std::string_view name, const std::vector<Slot>& slots) {
        put(name, static_cast<int>(slots.size()));
        for (const Slot& slot : slots) put(slot.name);
        for (const Slot& slot : slots) put(slot.type);
        for (const Slot& slot : slots) {
            if (slot.type == BinaryType::Primitive) put(slot.primitive);
        }
    }

    template <class... Values>
    void put(const Values&... values) {
        (append(values), ...);
    }

    // A code or a bool.
    template <class Byte>
    requires(sizeof(Byte) == 1) void append(Byte byte) { bytes += static_cast<char>(byte); }

    void append(int value) {
        for (unsigned shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(static_cast<unsigned>(value) >> shift);
    }

    void append(float value) { append(std::bit_cast<int>(value)); }

    // The length goes first, seven bits a byte, with the top bit set on all but the last.
    void append(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7U) bytes += static_cast<char>(length | 0x80U);
        bytes += static_cast<char>(length);
        bytes += text;
    }

    std::string bytes;
    int count;
    int nextStringId;
};

} // namespace

std::string writeList(const RecordClass& recordClass, const std::vector<Record>& records) {
    const int count = static_cast<int>(records.size());
    Writer writer(count);
    writer.writeHeader();
    writer.writeListAndArray();
    for (int index = 0; index < count; ++index) writer.writeRecord(index, recordClass, records[index]);
    return writer.finish();
}

} // namespace drovana::nrbf
