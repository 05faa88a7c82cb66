#include "platform/Preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace drovana {
namespace {

using nlohmann::json;
using Values = std::map<std::string, Preferences::Value, std::less<>>;

constexpr std::string_view kFile = "preferences.json";

// The files whose staged content the saved preferences count on, one a line, while they are committed.
constexpr std::string_view kStagedFilesKey = "stagedFiles";

template <class T>
bool fits(const json& number) {
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

// The file is one JSON object. A float always has a point or an exponent, which tells it from an int.
std::optional<Values> decode(const std::string& text) {
    const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) return std::nullopt;

    Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer() && fits<int>(value)) {
            values[key] = value.get<int>();
        } else if (value.is_number_float() && fits<float>(value)) {
            values[key] = value.get<float>();
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else {
            return std::nullopt;
        }
    }
    return values;
}

// Only plain names of the data folder, whatever the file says.
std::vector<std::string> namesOfStagedFiles(const std::string& list) {
    std::vector<std::string> names;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find('\n', start), list.size());
        std::string name = list.substr(start, end - start);
        if (!name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos)
            names.push_back(std::move(name));
        start = end + 1;
    }
    return names;
}

std::string encode(const Values& values) {
    json document = json::object();
    for (const auto& [key, value] : values) {
        document[key] = std::visit([](const auto& held) { return json(held); }, value);
    }
    return document.dump(1, '\t', /*ensure_ascii=*/false, json::error_handler_t::replace) + '\n';
}

} // namespace

Preferences::Transaction::Transaction() {
    ++current().openTransactions;
}

Preferences::Transaction::~Transaction() {
    --current().openTransactions;
    save();
}

Preferences::Preferences() {
    if (const std::optional<std::string> text = DataFolder::read(kFile)) {
        if (std::optional<Values> stored = decode(*text)) {
            values = std::move(*stored);
        } else {
            DataFolder::setAside(kFile, "it is not a JSON object of numbers and texts");
        }
    }
    finishCommit();
}

// The last run may have stopped while it committed files, or met one that could not take its place. Those
// that the preferences count on take their staged content, or wait with it for the next save if they still
// cannot; the others keep their old.
void Preferences::finishCommit() {
    if (const auto* list = std::get_if<std::string>(find(kStagedFilesKey))) {
        for (const std::string& name : namesOfStagedFiles(*list)) {
            if (DataFolder::commitAtStart(name)) continue;
            if (std::optional<std::string> content = DataFolder::readStaged(name))
                stagedFiles.insert_or_assign(name, std::move(*content));
        }
        listStagedFiles();
    }
    std::set<std::string, std::less<>> kept;
    for (const auto& [name, content] : stagedFiles) kept.insert(name);
    DataFolder::discardDrafts(kept);
    save();
}

Preferences::~Preferences() {
    save();
}

int Preferences::getInt(std::string_view key, int fallback) {
    const int* value = std::get_if<int>(find(key));
    return value ? *value : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) {
    const float* value = std::get_if<float>(find(key));
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) {
    const std::string* value = std::get_if<std::string>(find(key));
    return value ? *value : std::string(fallback);
}

const Preferences::Value* Preferences::find(std::string_view key) {
    const Values& values = current().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void Preferences::setInt(std::string_view key, int value) {
    current().set(key, value);
}

void Preferences::setFloat(std::string_view key, float value) {
    if (std::isfinite(value)) {
        current().set(key, value);
    } else {
        Log::error("The preference \"{}\" cannot hold {}", key, value);
    }
}

void Preferences::setString(std::string_view key, std::string_view value) {
    current().set(key, std::string(value));
}

void Preferences::erase(std::string_view key) {
    current().changed |= current().values.erase(std::string(key)) > 0;
}

void Preferences::eraseAll() {
    current().changed |= !current().values.empty();
    current().values.clear();
}

void Preferences::save() {
    Preferences& self = current();
    if (self.openTransactions > 0 || !self.stagePendingFiles()) return;
    if (self.changed) self.changed = !DataFolder::write(kFile, encode(self.values));
    if (!self.changed && !self.stagedFiles.empty()) self.commitFiles();
}

// False while some file that the preferences count on still cannot be staged.
bool Preferences::stagePendingFiles() {
    while (!pendingFiles.empty()) {
        const auto file = pendingFiles.begin();
        const DataFolder::Draft draft = DataFolder::stage(file->first, file->second);
        if (draft == DataFolder::Draft::Failed) return false;
        if (draft == DataFolder::Draft::Written) {
            stagedFiles.insert_or_assign(file->first, std::move(file->second));
        } else {
            stagedFiles.erase(file->first);
        }
        pendingFiles.erase(file);
        listStagedFiles();
    }
    return true;
}

// The saved preferences name the files whose staged content they count on.
void Preferences::listStagedFiles() {
    std::string list;
    for (const auto& [name, content] : stagedFiles) list += name + '\n';
    if (list.empty()) {
        erase(kStagedFilesKey);
    } else {
        setString(kStagedFilesKey, list);
    }
}

// The saved preferences count on every staged file. A file that cannot take its place stays staged, named by
// them, and is tried again at the next save and the next start.
void Preferences::commitFiles() {
    std::erase_if(stagedFiles, [](const auto& file) { return DataFolder::commit(file.first); });
    listStagedFiles();
    if (changed) changed = !DataFolder::write(kFile, encode(values));
}

bool Preferences::writeFile(std::string_view name, std::string_view content) {
    Preferences& self = current();
    const bool waits = self.stagedFiles.contains(name) || self.pendingFiles.contains(name);
    if (self.openTransactions == 0 && !waits && DataFolder::write(name, content)) return true;

    self.pendingFiles.insert_or_assign(std::string(name), std::string(content));
    if (self.openTransactions > 0) self.stagePendingFiles();
    save();
    return !self.pendingFiles.contains(name);
}

std::optional<std::string> Preferences::readFile(std::string_view name) {
    const Preferences& self = current();
    for (const auto* waiting : {&self.pendingFiles, &self.stagedFiles}) {
        if (const auto found = waiting->find(name); found != waiting->end()) return found->second;
    }
    return DataFolder::read(name);
}

void Preferences::saveInt(std::string_view key, int value) {
    setInt(key, value);
    save();
}

void Preferences::set(std::string_view key, Value value) {
    if (const Value* present = find(key); present && *present == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

} // namespace drovana
