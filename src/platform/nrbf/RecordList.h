#pragma once

// A list of flat records in the published binary format MS-NRBF: one System.Collections.ArrayList whose
// elements all belong to one class.

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace drovana::nrbf {

using Field = std::variant<std::string, int, float, bool>;

// In the order of Field's alternatives.
enum class FieldType { String, Int32, Single, Boolean };

struct RecordClass {
    struct Member {
        std::string_view name;
        FieldType type;
    };

    std::string_view name;
    std::vector<Member> members;
};

// A field for each member of the class, in the class's order.
using Record = std::vector<Field>;

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string writeList(const RecordClass& recordClass, const std::vector<Record>& records);

// Reads what any conforming writer makes of such a list; a null string reads as empty. Safe on any bytes: it
// builds nothing but these records, in memory proportional to the input, or throws FormatError.
std::vector<Record> readList(const RecordClass& recordClass, std::string_view bytes);

} // namespace drovana::nrbf
