/*
 * Converts between clear text and the text stored in save files. Encrypt goes from UTF-8 to
 * UTF-16LE, through AES and out as Base64; Decrypt undoes these steps in reverse and stops at the
 * first that fails, naming it in the error. Both take key and IV from one cache shared by the
 * process and guarded by a mutex.
 */
#include "game/persistence/EncryptionHelper.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "game/BuildSettings.h"
#include "game/persistence/Base64.h"
#include "game/persistence/Pbkdf2HmacSha1.h"
#include "game/persistence/Utf16Text.h"

SaveSecret SaveSecret::FromBuildSettings() {
    return {buildsettings::kSavePassword, buildsettings::kSaveSalt};
}

EncryptionHelper::KeyAndIv EncryptionHelper::DeriveKeyAndIv(const SaveSecret& secret) {
    KeyAndIv result{};
    const auto stream = Pbkdf2HmacSha1::Derive(secret.password, secret.salt, kIterations,
                                               result.key.size() + result.iv.size());
    // The stream is cut in a fixed order, key then IV; changing the order or kIterations would
    // make existing saves unreadable.
    std::copy_n(stream.begin(), result.key.size(), result.key.begin());
    std::copy_n(stream.begin() + static_cast<std::ptrdiff_t>(result.key.size()), result.iv.size(),
                result.iv.begin());
    return result;
}

const EncryptionHelper::KeyAndIv& EncryptionHelper::CachedKeyAndIv(const SaveSecret& secret) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, KeyAndIv> cache;
    // Held during the derivation too, so a second thread asking for the same secret waits instead
    // of deriving it again.
    const std::lock_guard lock(mutex);
    // The secret holds only views, so the cache key owns copies that outlive the caller's strings.
    auto key = std::make_pair(std::string(secret.password), std::string(secret.salt));
    auto found = cache.find(key);
    if (found == cache.end()) found = cache.emplace(std::move(key), DeriveKeyAndIv(secret)).first;
    // The reference stays valid after the lock is released: std::map does not move its entries on
    // insertion, and none is erased.
    return found->second;
}

std::string EncryptionHelper::Encrypt(std::string_view clearText, const SaveSecret& secret) {
    const KeyAndIv& keyAndIv = CachedKeyAndIv(secret);
    return Base64::Encode(AesCbcCipher::Encrypt(Utf16Text::ToUtf16Le(clearText), keyAndIv.key, keyAndIv.iv));
}

CodecResult<std::string> EncryptionHelper::Decrypt(std::string_view cipherText, const SaveSecret& secret) {
    std::string text(cipherText);
    std::replace(text.begin(), text.end(), ' ', '+');
    auto cipher = Base64::Decode(text);
    if (!cipher) return cipher.FailAs<std::string>("cipher text is not Base64");
    const KeyAndIv& keyAndIv = CachedKeyAndIv(secret);
    auto clear = AesCbcCipher::Decrypt(cipher.value(), keyAndIv.key, keyAndIv.iv);
    if (!clear) return clear.FailAs<std::string>("cannot decipher");
    auto result = Utf16Text::FromUtf16Le(clear.value());
    if (!result) return result.FailAs<std::string>("deciphered bytes are not text");
    return result;
}
