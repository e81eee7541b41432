/*
 * Keeps a collection of level records for each scene key and repairs them after loading. The
 * dictionary is two parallel lists, where the same index in keys_ and values_ belongs together, so
 * each change must touch both. Find is the shared linear search behind Contains and Set, and
 * Rebuild fills the lists from separate key and value arrays.
 */
#include "game/persistence/LevelData.h"

#include <algorithm>
#include <stdexcept>

#include "game/persistence/PackedDateTime.h"
#include "game/persistence/RepairLog.h"

namespace {
constexpr float kMaxHypermodeLeftSeconds = 86'400;
}  // namespace

bool DictionaryOfStringAndDataList::Contains(const std::string& key) const {
    return Find(key) != nullptr;
}

// Gives null for an unknown key. The pointer leads into values_, so do not hold it across Set or
// Clear.
LevelDataCollection* DictionaryOfStringAndDataList::Find(const std::string& key) {
    auto it = std::find(keys_.begin(), keys_.end(), key);
    return it == keys_.end() ? nullptr : &values_[static_cast<size_t>(it - keys_.begin())];
}

const LevelDataCollection* DictionaryOfStringAndDataList::Find(const std::string& key) const {
    // Casting const away is sound because the other Find modifies nothing, and the result becomes
    // const again on return.
    return const_cast<DictionaryOfStringAndDataList*>(this)->Find(key);
}

void DictionaryOfStringAndDataList::Set(const std::string& key, LevelDataCollection value) {
    if (LevelDataCollection* existing = Find(key)) {
        *existing = std::move(value);
        return;
    }
    keys_.push_back(key);
    values_.push_back(std::move(value));
}

void DictionaryOfStringAndDataList::Clear() {
    keys_.clear();
    values_.clear();
}

void DictionaryOfStringAndDataList::CheckArrays(size_t keyCount, size_t valueCount) {
    if (keyCount == valueCount) return;
    throw std::invalid_argument("there are " + std::to_string(keyCount) + " keys and " +
                                std::to_string(valueCount) +
                                " values after deserialization. Make sure that both key and value types are "
                                "serializable.");
}

void DictionaryOfStringAndDataList::Rebuild(std::vector<std::string> keys,
                                            std::vector<LevelDataCollection> values) {
    // Checked before Clear, so arrays of unequal length throw while the old entries are still in
    // place.
    CheckArrays(keys.size(), values.size());
    Clear();
    for (size_t i = 0; i < keys.size(); ++i) {
        // Set would silently replace the earlier collection of a repeated key, so the repeat has
        // to be caught first.
        if (Contains(keys[i]))
            throw std::invalid_argument("the scene " + keys[i] + " appears twice in the level data");
        Set(keys[i], std::move(values[i]));
    }
}

void DictionaryOfStringAndDataList::Repair(RepairLog& repairs) {
    for (size_t i = 0; i < keys_.size(); ++i) {
        LevelDataCollection& collection = values_[i];
        repairs.ClampFinite(keys_[i] + " hyperModeLeft", collection.hyperModeLeft, 0.0f,
                            kMaxHypermodeLeftSeconds, 0.0f);
        // Taken before the erase so the difference gives the number dropped: 5 records with 2 off
        // the calendar leave 3 and log 2.
        const size_t before = collection.list.size();
        std::erase_if(collection.list,
                      [](const LevelData& record) { return !PackedDateTime::InSpan(record.dateTimeString); });
        if (collection.list.size() != before)
            repairs.Dropped(std::to_string(before - collection.list.size()) + " records of " + keys_[i] +
                            " with a time off the calendar");
    }
}

std::vector<std::string> LevelSaveData::Repair() {
    RepairLog repairs;
    levelData.Repair(repairs);
    return std::move(repairs.lines);
}
