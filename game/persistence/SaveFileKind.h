#pragma once

// The three kinds of save file in the persistent data folder.
enum class SaveFileKind {
    GameData,       // "/data" + suffix + ".txt": JSON, cipher
    LevelData,      // "/LevelData": JSON, compressor, cipher
    ChallengeData,  // "/challengedata" + suffix + ".txt": JSON, cipher
};
