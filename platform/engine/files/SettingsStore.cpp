/*
 * Holds the settings as a map in memory and mirrors it to one JSON file. Lookups, sets and deletes
 * first pass ensureLoaded, which reads the file once. The typed setters all end in store, which
 * changes the map, marks it dirty and calls flush; flush alone decides whether to write, from the
 * loaded, dirty, blocked and batch state. The typed getters find the value, convert it with the
 * helpers below and fall back to the caller's default.
 */
#include "engine/files/SettingsStore.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "engine/files/internal/SettingsReader.h"
#include "os/ProcessRegistry.h"

namespace eng {

namespace {


// Never destroyed at exit: every change is already on disk, and managers torn down at exit may
// still read settings.
SettingsStore*& instanceSlot() {
    static SettingsStore* instance = nullptr;
    return instance;
}

// Text counts as a number only when all of it is one.
bool textToLong(const std::string& text, long long& out) {
    // Needed because strtoll stops at the start of an empty text, which is also its end, so the
    // final test would accept it as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not reset it on success, so an old error would look
    // like a new one.
    errno = 0;
    out = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end == text.c_str() + text.size();
}

bool textToDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

// Gives the fewest digits that read back as the same double, such as "0.1". The longest such text
// has 24 characters, so the buffer always suffices.
std::string shortestText(double v) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

bool readBool(const Value& v, bool& out) {
    if (v.getType() == Value::Type::BOOLEAN || v.isNumber()) {
        out = v.asBool();
        return true;
    }
    const std::string& text = v.asString();
    if (text == "true" || text == "1")
        out = true;
    else if (text == "false" || text == "0")
        out = false;
    else
        return false;
    return true;
}

bool readInt(const Value& v, int& out) {
    if (v.isNumber() || v.getType() == Value::Type::BOOLEAN) {
        // NaN has no int; the rest truncate and clamp as Value does.
        if (std::isnan(v.asDouble())) return false;
        out = v.asInt();
        return true;
    }
    long long parsed = 0;
    // The range is checked before narrowing. The text "3000000000" parses as a long long but does
    // not fit an int, so the caller's default is answered; a stored number of that size is clamped
    // instead.
    if (!textToLong(v.asString(), parsed) || parsed < INT_MIN || parsed > INT_MAX) return false;
    out = static_cast<int>(parsed);
    return true;
}

bool readDouble(const Value& v, double& out) {
    if (v.isNumber() || v.getType() == Value::Type::BOOLEAN) {
        out = v.asDouble();
        return true;
    }
    return textToDouble(v.asString(), out);
}

std::string readString(const Value& v) {
    switch (v.getType()) {
        case Value::Type::FLOAT:
        case Value::Type::DOUBLE:
            return shortestText(v.asDouble());
        default:
            return v.asString();
    }
}

// The setters and SettingsReader make only scalars, so the default branch serves strings. The
// writer prints a whole double as 2.0, not 2, which lets it load as a double again.
template <class Writer>
void toJson(const Value& v, Writer& writer) {
    switch (v.getType()) {
        case Value::Type::BOOLEAN:
            writer.Bool(v.asBool());
            break;
        case Value::Type::INTEGER:
            writer.Int(v.asInt());
            break;
        case Value::Type::FLOAT:
        case Value::Type::DOUBLE:
            writer.Double(v.asDouble());
            break;
        default: {
            const std::string text = v.asString();
            writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
        }
    }
}

}  // namespace

SettingsStore* SettingsStore::getInstance() {
    SettingsStore*& instance = instanceSlot();
    if (instance == nullptr) {
        instance = new SettingsStore();
        sys::ProcessRegistry::enlistInstance("eng::SettingsStore", &SettingsStore::destroyInstance);
    }
    return instance;
}

void SettingsStore::destroyInstance() {
    // Pairs with the enlisting in getInstance, which happens again when a new instance is made.
    sys::ProcessRegistry::withdraw(&SettingsStore::destroyInstance);
    SettingsStore*& instance = instanceSlot();
    delete instance;
    instance = nullptr;
}

void SettingsStore::ensureLoaded() {
    if (_loaded) return;
    // Set before loading, so a failed load is not repeated on every access and a nested call
    // cannot start a second one.
    _loaded = true;
    load();
}

void SettingsStore::load() {
    FileUtils* files = FileUtils::getInstance();
    // The path is fixed at first use; a later change of the writable path does not move this
    // instance's file.
    _path = files->getWritablePath() + kFileName;
    // Left by a write that a kill or a crash cut short.
    int stale = AtomicFile::removeTemporaries(_path);
    if (stale > 0) logInfo("SettingsStore: removed %d unfinished temporary files of %s", stale, _path.c_str());
    if (!files->isFileExist(_path)) return;
    // The reader fills the map as it goes, so the entries before the damaged spot must be dropped.
    if (!parse(files->getStringFromFile(_path))) _values.clear();
}

bool SettingsStore::parse(const std::string& text) {
    std::string reason;
    if (SettingsReader::read(text, _values, reason)) return true;
    moveAside(reason);
    return false;
}

void SettingsStore::moveAside(const std::string& reason) {
    std::string aside;
    if (AtomicFile::moveAside(_path, aside)) {
        _keptAside = aside;
        logError("SettingsStore: %s is damaged (%s); kept as %s, starting empty", _path.c_str(), reason.c_str(),
                 aside.c_str());
        return;
    }
    // Stays set for the life of the instance. From then on flush returns early and the store
    // remains dirty after a change.
    _writeBlocked = true;
    logError("SettingsStore: %s is damaged (%s) and cannot be moved aside; changes stay in memory",
             _path.c_str(), reason.c_str());
}

// The result points into the map: it is null for an unknown key, and must not be used after that
// key is erased.
const Value* SettingsStore::find(const std::string& key) {
    ensureLoaded();
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) {
    const Value* v = find(key);
    bool out = defaultValue;
    // The conditional covers the whole "v && readBool" test, so a missing key and an unconvertible
    // value both give the default.
    return v && readBool(*v, out) ? out : defaultValue;
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) {
    const Value* v = find(key);
    int out = defaultValue;
    return v && readInt(*v, out) ? out : defaultValue;
}

float SettingsStore::getFloatForKey(const std::string& key, float defaultValue) {
    const Value* v = find(key);
    double out = defaultValue;
    return v && readDouble(*v, out) ? static_cast<float>(out) : defaultValue;
}

double SettingsStore::getDoubleForKey(const std::string& key, double defaultValue) {
    const Value* v = find(key);
    double out = defaultValue;
    return v && readDouble(*v, out) ? out : defaultValue;
}

std::string SettingsStore::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const Value* v = find(key);
    return v ? readString(*v) : defaultValue;
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) {
    store(key, Value(value));
}
void SettingsStore::setIntegerForKey(const std::string& key, int value) {
    store(key, Value(value));
}
void SettingsStore::setFloatForKey(const std::string& key, float value) {
    store(key, Value(value));
}
void SettingsStore::setDoubleForKey(const std::string& key, double value) {
    store(key, Value(value));
}
void SettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    store(key, Value(value));
}

bool SettingsStore::hasKey(const std::string& key) {
    return find(key) != nullptr;
}

void SettingsStore::deleteValueForKey(const std::string& key) {
    ensureLoaded();
    // Deleting an unknown key changes nothing and causes no write.
    if (_values.erase(key) == 0) return;
    _dirty = true;
    flush();
}

// The depth is kept in the instance, so the instance must not be destroyed while a batch is alive.
SettingsStore::Batch::Batch() {
    ++getInstance()->_batchDepth;
}

SettingsStore::Batch::~Batch() {
    SettingsStore* store = getInstance();
    // With two nested batches the depth goes 1, 2, 1, 0, and only the last step flushes.
    if (--store->_batchDepth == 0) store->flush();
}

void SettingsStore::recordSetCalls(bool on) {
    _recording = on;
    if (!on) _setCalls.clear();
}

void SettingsStore::store(const std::string& key, Value value) {
    // Recorded before the test for an unchanged value and before the value is moved into the map.
    if (_recording) _setCalls.push_back({key, value});
    const Value* old = find(key);
    // An equal value skips the write only when nothing is pending; after a failed write, setting
    // the same value again retries it.
    if (old != nullptr && *old == value && !_dirty) return;
    _values[key] = std::move(value);
    _dirty = true;
    flush();
}

void SettingsStore::flush() {
    // Before loading there is no path to write to. Inside a batch the change just stays dirty
    // until the outermost one ends.
    if (!_loaded || !_dirty || _writeBlocked || _batchDepth > 0) return;
    ++_writes;
    // Writes the whole map each time, so one later success also delivers the changes of earlier
    // failed writes.
    _writeFailed = !FileUtils::getInstance()->writeStringToFile(serialize(), _path);
    if (!_writeFailed) {
        _dirty = false;
    } else {
        logError("SettingsStore: cannot write %s; will retry on the next change", _path.c_str());
    }
}

std::string SettingsStore::serialize() const {
    rapidjson::StringBuffer buffer;
    // Without this flag the writer refuses NaN and infinities, which would leave a key without a
    // value. SettingsReader parses with the matching flag.
    rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>, rapidjson::CrtAllocator,
                      rapidjson::kWriteNanAndInfFlag>
        writer(buffer);
    writer.StartObject();
    for (const auto& entry : _values) {
        writer.Key(entry.first.data(), static_cast<rapidjson::SizeType>(entry.first.size()));
        toJson(entry.second, writer);
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

}  // namespace eng
