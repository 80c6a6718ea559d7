#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace eng {

// The engine's key-value settings store.
//
// File: "settings.json" in the writable path, one JSON object mapping each key to true/false, an
// integer, a number or a string (a non-finite number as the tokens NaN / Infinity / -Infinity).
// It is read on first use and rewritten atomically after every change, so a set value survives a
// crash; flush() retries a write that failed.
//
// A value read as another type than it was written converts where that makes sense, else the
// default is answered: numbers convert between each other (to int: truncated and clamped) and to
// bool (non-zero); bool reads as 0/1 and as "true"/"false"; text reads as a number only when it is
// entirely one, and as bool only when it is "true", "false", "1" or "0"; any value reads as text.
//
// A file that is not such an object is reported in the log and renamed to
// "settings.json.damaged-<n>" (never replacing an earlier one); the store then starts empty. When
// it cannot be moved aside, the store keeps changes in memory only rather than overwrite it.
// Temporaries of unfinished writes (".settings.json.tmp-XXXXXX") are removed when it is first used.
//
// A Batch groups sets so that they reach the file in one write, when the outermost batch ends: a
// record of several keys is then on disk whole or not at all.
class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.json";

    // Sets made while a batch is alive wait for its end; batches nest.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // One call of a typed setter, as made (unchanged values too).
    struct SetCall {
        std::string key;
        Value value;
    };

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    static SettingsStore* getInstance();
    // Tests: drops the instance; the next getInstance() reads the file again.
    static void destroyInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = std::string());

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key);
    void deleteValueForKey(const std::string& key);
    // Writes any change not yet on disk.
    void flush();

    // Whether a change is still waiting to reach the disk.
    bool isDirty() const { return _dirty; }
    // Whether the last write of the file failed (its changes wait for the next one).
    bool lastWriteFailed() const { return _writeFailed; }
    // Writes of the file attempted since the store was made.
    int writeCount() const { return _writes; }
    // Where a damaged file found at first use was kept aside; empty when none was.
    const std::string& keptAsidePath() const { return _keptAside; }

    // Tests: from now on every set call is kept, in order.
    void recordSetCalls(bool on);
    const std::vector<SetCall>& setCalls() const { return _setCalls; }
    void clearSetCalls() { _setCalls.clear(); }
    // The file this store reads and writes (known after first use).
    const std::string& filePath() const { return _path; }

private:
    SettingsStore() = default;

    void ensureLoaded();
    void load();
    bool parse(const std::string& text);
    void moveAside(const std::string& reason);
    const Value* find(const std::string& key);
    void store(const std::string& key, Value value);
    std::string serialize() const;

    bool _loaded = false;
    bool _dirty = false;
    bool _writeFailed = false;
    bool _recording = false;
    int _batchDepth = 0;
    int _writes = 0;
    std::string _keptAside;
    std::vector<SetCall> _setCalls;
    bool _writeBlocked = false;
    std::string _path;
    std::map<std::string, Value> _values;
};

}  // namespace eng
