// Reading takes two passes, because a reference may point forward: Parser collects the stream's objects by
// id, then Assembler follows the references from the root.

#include <algorithm>
#include <bit>
#include <map>
#include <set>

#include "platform/nrbf/Codes.h"

namespace drovana::nrbf {
namespace {

// Objects written in place: a string in a record in the array in the list.
constexpr int kMaxNesting = 4;

// Shared strings make the records' text longer than the stream, but no honest file comes near this factor.
constexpr std::size_t kMaxTextPerByte = 64;

void require(bool condition, const char* fault) {
    if (!condition) throw FormatError(fault);
}

// Takes little-endian values off the front of the stream.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : rest(bytes) {}

    std::uint8_t byte() { return take(1).front(); }

    template <class Code>
    Code code() {
        return static_cast<Code>(byte());
    }

    int int32() {
        std::uint32_t value = 0;
        for (unsigned shift = 0; shift < 32; shift += 8) value |= std::uint32_t{byte()} << shift;
        return static_cast<int>(value);
    }

    std::string_view text() {
        constexpr unsigned kLastShift = 28;
        std::uint64_t length = 0;
        for (unsigned shift = 0; shift <= kLastShift; shift += 7) {
            const std::uint64_t part = byte();
            length |= (part & 0x7FU) << shift;
            if (part < 0x80) return take(length);
        }
        throw FormatError("a string's length does not end");
    }

private:
    std::string_view take(std::uint64_t count) {
        require(count <= rest.size(), "it ends too early");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    std::string_view rest;
};

struct Null {};
struct Reference {
    int id;
};
using Value = std::variant<Null, Reference, int, float, bool>;

// The list or one of its records, with the values in the order in which we declare the members.
struct Instance {
    bool isList = false;
    std::vector<Value> values;
};

// Only the elements before the first null, so that spare capacity costs no memory.
using Array = std::vector<Value>;

using Object = std::variant<std::string_view, Instance, Array>;

struct Graph {
    int rootId = 0;
    std::map<int, Object> objects;
};

class Parser {
public:
    Parser(const RecordClass& recordClass, std::string_view bytes) : recordClass(recordClass), in(bytes) {}

    Graph parse() {
        require(in.code<RecordType>() == RecordType::SerializedStreamHeader, "it has no header");
        graph.rootId = in.int32();
        in.int32(); // the header id
        require(in.int32() == kMajorVersion && in.int32() == kMinorVersion, "its version is unknown");

        for (RecordType type = nextRecord(); type != RecordType::MessageEnd; type = nextRecord())
            readObject(type, 1);
        return std::move(graph);
    }

private:
    struct Layout {
        struct Member {
            std::size_t index;       // among the members as we declare them
            PrimitiveType primitive; // None when the value is a whole record
        };

        bool isList = false;
        std::vector<Member> members; // in the stream's order
    };

    // A library may be declared before any record, under any name.
    RecordType nextRecord() {
        auto type = in.code<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = in.code<RecordType>()) {
            libraries.insert(in.int32());
            in.text();
        }
        return type;
    }

    Value readValue(RecordType type, int depth) {
        switch (type) {
            case RecordType::MemberReference: return Reference{in.int32()};
            case RecordType::MemberPrimitiveTyped: return readPrimitive(in.code<PrimitiveType>());
            default: return readObject(type, depth + 1);
        }
    }

    Value readPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean: return in.byte() != 0;
            case PrimitiveType::Int32: return in.int32();
            case PrimitiveType::Single: return std::bit_cast<float>(in.int32());
            default: throw FormatError("a member has an unexpected type");
        }
    }

    Reference readObject(RecordType type, int depth) {
        require(depth <= kMaxNesting, "its objects are nested too deeply");
        const int id = in.int32();
        Object object = readContent(type, id, depth);
        require(graph.objects.emplace(id, std::move(object)).second, "two objects share an id");
        return {id};
    }

    Object readContent(RecordType type, int id, int depth) {
        switch (type) {
            case RecordType::BinaryObjectString: return in.text();
            case RecordType::ArraySingleObject: return readElements(in.int32(), depth);
            case RecordType::BinaryArray: return readElements(readArrayShape(), depth);
            case RecordType::ClassWithId: return readMembers(knownLayout(in.int32()), depth);
            case RecordType::SystemClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembers:
            case RecordType::ClassWithMembersAndTypes:
                return readMembers(layouts.emplace(id, readLayout(type)).first->second, depth);
            default: throw FormatError("it holds an unexpected kind of record");
        }
    }

    const Layout& knownLayout(int id) const {
        const auto found = layouts.find(id);
        require(found != layouts.end(), "a class is used before it is described");
        return found->second;
    }

    Layout readLayout(RecordType type) {
        using enum RecordType;
        const bool isSystemClass = type == SystemClassWithMembers || type == SystemClassWithMembersAndTypes;
        const bool hasTypes = type == SystemClassWithMembersAndTypes || type == ClassWithMembersAndTypes;
        require(in.text() == (isSystemClass ? kListClass : recordClass.name), "it holds an unexpected class");

        Layout layout{isSystemClass, readMemberNames(isSystemClass ? listSlots() : slotsOf(recordClass))};
        if (hasTypes) {
            std::vector<BinaryType> types(layout.members.size());
            for (BinaryType& memberType : types) memberType = in.code<BinaryType>();
            for (std::size_t i = 0; i < types.size(); ++i)
                layout.members[i].primitive = readTypeDetails(types[i]);
        }
        if (!isSystemClass) require(libraries.contains(in.int32()), "a class has no library");
        return layout;
    }

    // Exactly the expected members, in any order.
    std::vector<Layout::Member> readMemberNames(const std::vector<Slot>& expected) {
        require(in.int32() == std::ssize(expected), "a class has the wrong number of members");
        std::vector<Layout::Member> members;
        std::set<std::string_view> seen;
        while (members.size() < expected.size()) {
            const std::string_view name = in.text();
            const auto slot = std::ranges::find(expected, name, &Slot::name);
            require(slot != expected.end() && seen.insert(name).second, "a class has an unexpected member");
            members.push_back({static_cast<std::size_t>(slot - expected.begin()), slot->primitive});
        }
        return members;
    }

    // Reads what follows a declared type, and tells which primitive it is, if any.
    PrimitiveType readTypeDetails(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive: return in.code<PrimitiveType>();
            case BinaryType::SystemClass: in.text(); return PrimitiveType::None;
            case BinaryType::Class:
                in.text();
                in.int32(); // the library
                return PrimitiveType::None;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray: return PrimitiveType::None;
        }
        throw FormatError("a member has an unexpected type");
    }

    Instance readMembers(const Layout& layout, int depth) {
        Instance instance{layout.isList, std::vector<Value>(layout.members.size())};
        for (std::size_t i = 0; i < layout.members.size();) {
            const auto& [index, primitive] = layout.members[i];
            if (primitive != PrimitiveType::None) {
                instance.values[index] = readPrimitive(primitive);
                ++i;
            } else if (const RecordType type = nextRecord(); const int nulls = readNulls(type)) {
                i += nulls;
                require(i <= layout.members.size(), "a run of nulls is too long");
            } else {
                instance.values[index] = readValue(type, depth);
                ++i;
            }
        }
        return instance;
    }

    // The general array record, as long as it has one dimension that starts at 0. Gives the length.
    int readArrayShape() {
        constexpr std::uint8_t kSingle = 0;
        require(in.byte() == kSingle && in.int32() == 1, "an array has an unexpected shape");
        const int length = in.int32();
        require(readTypeDetails(in.code<BinaryType>()) == PrimitiveType::None, "an array holds no objects");
        return length;
    }

    Array readElements(int length, int depth) {
        require(length >= 0, "an array has a negative length");
        Array elements;
        for (int index = 0; index < length;) {
            const RecordType type = nextRecord();
            if (const int nulls = readNulls(type)) {
                require(nulls <= length - index, "a run of nulls is too long");
                index += nulls;
            } else {
                const Value element = readValue(type, depth);
                if (index++ == std::ssize(elements)) elements.push_back(element);
            }
        }
        return elements;
    }

    // How many nulls the record stands for; 0 for a record of any other kind.
    int readNulls(RecordType type) {
        if (type == RecordType::ObjectNull) return 1;
        if (type != RecordType::ObjectNullMultiple256 && type != RecordType::ObjectNullMultiple) return 0;
        const int count = type == RecordType::ObjectNullMultiple ? in.int32() : in.byte();
        require(count > 0, "a run of nulls is empty");
        return count;
    }

    const RecordClass& recordClass;
    Cursor in;
    Graph graph;
    std::map<int, Layout> layouts; // by the id of the object that brought the description
    std::set<int> libraries;
};

class Assembler {
public:
    Assembler(const RecordClass& recordClass, Graph graph, std::size_t textBudget)
        : recordClass(recordClass), graph(std::move(graph)), textBudget(textBudget) {}

    std::vector<Record> assemble() {
        const auto& list = follow<Instance>(Reference{graph.rootId});
        require(list.isList, "its root is not a list");
        const auto& items = follow<Array>(list.values[0]);
        const int size = as<int>(list.values[1]);
        require(size >= 0 && size <= std::ssize(items), "the list has fewer elements than it claims");

        std::vector<Record> records;
        records.reserve(size);
        for (int i = 0; i < size; ++i) records.push_back(toRecord(follow<Instance>(items[i])));
        return records;
    }

private:
    template <class T, class Variant>
    static const T& as(const Variant& value) {
        const T* held = std::get_if<T>(&value);
        require(held != nullptr, "a value has the wrong type");
        return *held;
    }

    template <class T>
    const T& follow(Value value) const {
        const auto found = graph.objects.find(as<Reference>(value).id);
        require(found != graph.objects.end(), "a reference leads nowhere");
        return as<T>(found->second);
    }

    Record toRecord(const Instance& instance) {
        require(!instance.isList, "the list holds a list");
        Record record;
        for (std::size_t i = 0; i < instance.values.size(); ++i) {
            const Value& value = instance.values[i];
            switch (recordClass.members[i].type) {
                case FieldType::String: record.emplace_back(toText(value)); break;
                case FieldType::Int32: record.emplace_back(as<int>(value)); break;
                case FieldType::Single: record.emplace_back(as<float>(value)); break;
                case FieldType::Boolean: record.emplace_back(as<bool>(value)); break;
            }
        }
        return record;
    }

    std::string toText(const Value& value) {
        if (std::holds_alternative<Null>(value)) return {};
        const auto text = follow<std::string_view>(value);
        require(text.size() <= textBudget, "it repeats a long string too often");
        textBudget -= text.size();
        return std::string(text);
    }

    const RecordClass& recordClass;
    Graph graph;
    std::size_t textBudget; // bytes
};

} // namespace

std::vector<Record> readList(const RecordClass& recordClass, std::string_view bytes) {
    return Assembler(recordClass, Parser(recordClass, bytes).parse(), bytes.size() * kMaxTextPerByte)
        .assemble();
}

} // namespace drovana::nrbf
