#pragma once
// The level data file "/LevelData": for every level scene, the focus changes
// recorded while it was unlocked and the hypermode time it was left with.
//
// JSON shape (keys in this order):
//   LevelSaveData                 { "levelData": DictionaryOfStringAndDataList }
//   DictionaryOfStringAndDataList { "keys": [scene names], "values": [LevelDataCollection] }
//   LevelDataCollection           { "list": [LevelData, oldest first], "hyperModeLeft": float }
//   LevelData                     { "dateTimeString": packed date-time (a number), "focus": bool }
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Json.h"

class RepairLog;

struct LevelData {
    int64_t dateTimeString = 0;  // a packed date-time despite the name
    bool focus = false;          // true: focus gained, false: focus lost

    bool operator==(const LevelData&) const = default;
    MD_JSON_RECORD(LevelData, dateTimeString, focus)
};

struct LevelDataCollection {
    std::vector<LevelData> list;
    float hyperModeLeft = 0;

    bool operator==(const LevelDataCollection&) const = default;
    MD_JSON_RECORD(LevelDataCollection, list, hyperModeLeft)
};

// A map from scene name to its collection that keeps insertion order and is
// written as two parallel arrays.
class DictionaryOfStringAndDataList {
  public:
    bool Contains(const std::string& key) const;
    // Null when the key is not there.
    LevelDataCollection* Find(const std::string& key);
    const LevelDataCollection* Find(const std::string& key) const;
    // Adds at the end, or replaces the value of a key already there.
    void Set(const std::string& key, LevelDataCollection value);
    const std::vector<std::string>& Keys() const { return keys_; }
    int Count() const { return static_cast<int>(keys_.size()); }
    void Clear();

    bool operator==(const DictionaryOfStringAndDataList&) const = default;

    // Range checks of every collection (see LevelSaveData::Repair).
    void Repair(RepairLog& repairs);

    // Throws std::invalid_argument when the arrays differ in length or a key repeats,
    // which the JSON reader turns into an unreadable file.
    static void CheckArrays(size_t keyCount, size_t valueCount);

    template <class BasicJsonType,
              std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>
    friend void to_json(BasicJsonType& out, const DictionaryOfStringAndDataList& map) {
        out = BasicJsonType::object();
        out["keys"] = map.keys_;
        out["values"] = map.values_;
    }
    template <class BasicJsonType,
              std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>
    friend void from_json(const BasicJsonType& in, DictionaryOfStringAndDataList& map) {
        if (!in.is_object())
            throw std::invalid_argument(
                std::string("DictionaryOfStringAndDataList expects a JSON object, got ") + in.type_name());
        std::vector<std::string> keys;
        std::vector<LevelDataCollection> values;
        if (auto it = in.find("keys"); it != in.end()) it->get_to(keys);
        if (auto it = in.find("values"); it != in.end()) it->get_to(values);
        map.Rebuild(std::move(keys), std::move(values));
    }

  private:
    void Rebuild(std::vector<std::string> keys, std::vector<LevelDataCollection> values);
    std::vector<std::string> keys_;
    std::vector<LevelDataCollection> values_;
};

struct LevelSaveData {
    DictionaryOfStringAndDataList levelData;

    // Hypermode left is finite and within a day; a record whose time is not on the calendar is
    // dropped. One line per repair; the file's loader and writer call it (SaveDataUtility).
    std::vector<std::string> Repair();

    bool operator==(const LevelSaveData&) const = default;
    MD_JSON_RECORD(LevelSaveData, levelData)
};
