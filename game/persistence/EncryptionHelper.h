#pragma once
#include <string>
#include <string_view>

#include "game/persistence/AesCbcCipher.h"
#include "game/persistence/CodecResult.h"

// The password and salt the save-file key is derived from. The game's own pair
// comes from the build settings; tests and tools may bring another.
struct SaveSecret {
    std::string_view password;  // used as its UTF-8 bytes
    std::string_view salt;      // raw bytes

    static SaveSecret FromBuildSettings();
};

// The cipher shared by every save file: UTF-16LE text, AES-256-CBC with a key
// and IV derived from the secret, Base64 on the outside.
class EncryptionHelper {
  public:
    static constexpr int kIterations = 1000;

    struct KeyAndIv {
        AesCbcCipher::Key key;
        AesCbcCipher::Iv iv;
    };

    // One 48-byte PBKDF2-HMAC-SHA1 stream: the first 32 bytes key, the next 16 IV.
    static KeyAndIv DeriveKeyAndIv(const SaveSecret& secret);

    // The derivation costs about a millisecond and its result depends on the
    // secret alone, so it is done once per secret for the life of the process.
    // The files are the same as with a fresh derivation on every call.
    static const KeyAndIv& CachedKeyAndIv(const SaveSecret& secret);

    static std::string Encrypt(std::string_view clearText,
                               const SaveSecret& secret = SaveSecret::FromBuildSettings());

    // Spaces are read as "+" first: somewhere along the way a "+" may have been
    // turned into a space, as happens to Base64 passed through URL-style handling.
    static CodecResult<std::string> Decrypt(std::string_view cipherText,
                                            const SaveSecret& secret = SaveSecret::FromBuildSettings());
};
