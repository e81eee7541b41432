#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/persistence/CodecResult.h"
#include "game/persistence/GameData.h"
#include "game/persistence/GameDataHost.h"

// The save-file controller of one level scene: owns the level's GameData and its
// file "/data" + filenameSuffix + ".txt" in the persistent data folder.
//
// The scene wires `host` (the live game the record is captured from and replayed
// into) before the controller wakes, and gives each level its own suffix.
class DataController : public engine::Component {
  public:
    static constexpr const char* FirstLaunchKey = "FirstLaunchDataControllerKey";
    // The development panel; while an object of this name is in the scene nothing
    // is loaded or saved.
    static constexpr const char* kDebugPanelName = "MarrowbyTest";

    // The live controller; a waking controller takes it only while none holds it.
    static DataController* Instance();

    std::string filenameSuffix;
    bool debug = false;
    std::string saveFilePath = "/data.txt";
    // Where the development import of `saveFilePath` reads from.
    std::string applicationDataPath;
    GameData data;
    std::vector<int32_t> racerIDs;
    bool firstLauch = false;
    std::shared_ptr<GameDataHost> host;

    void Awake() override;
    std::string TypeName() const override { return "DataController"; }

    std::string GetSavePath() const;
    // Persistent data folder + GetSavePath().
    std::string FullSavePath() const;

    void Load();
    void Save();
    void LoadOnlyTime();
    void PrestigeEarningsCheck();

    std::string Encypt(const std::string& text);
    // Plain text while the first-launch flag is set, else deciphered.
    CodecResult<std::string> Decrypt(const std::string& text);

    bool DoneLoading() const { return doneLoading; }

    // Whether the scene holds the development panel.
    static bool DebugPanelPresent();

  private:
    void ImportDevelopmentSave();
    void FirstLaunchCheck();
    // Reads, deciphers and parses the file, or else its last good copy; an unreadable
    // one is kept aside, one that cannot be opened (a folder) is left. None when neither loads.
    std::optional<GameData> ReadRecord();

    // Whether the save file holds savedText_, the text of this controller's last save.
    bool FileHoldsTheLastSave() const;

    bool doneLoading = false;
    std::string savedText_;
};
