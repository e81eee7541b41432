/*
 * Enciphers and deciphers byte buffers through OpenSSL's EVP interface. Both directions take the
 * same path: a new context, an init with key and IV, one update over the whole input, then a final
 * step that adds or checks the padding. A cipher failure in Encrypt throws, while input that
 * Decrypt cannot read comes back as a failed CodecResult. Nothing is kept between calls.
 */
#include "game/persistence/AesCbcCipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Bytes = std::vector<uint8_t>;
constexpr size_t kBlockSize = 16;

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// Throws when no context can be had, and so can make Decrypt throw too, which otherwise reports
// through its result.
Context NewContext() {
    Context context(EVP_CIPHER_CTX_new());
    if (!context) throw std::runtime_error("could not allocate a cipher context");
    return context;
}

}  // namespace

Bytes AesCbcCipher::Encrypt(const Bytes& clear, const Key& key, const Iv& iv) {
    Context context = NewContext();
    // Padding adds 1 to 16 bytes, so one spare block is enough: 15 clear bytes become 16, and 16
    // become 32.
    Bytes out(clear.size() + kBlockSize);
    int written = 0;
    int finalWritten = 0;
    const bool ok =
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) == 1 &&
        EVP_EncryptUpdate(context.get(), out.data(), &written, clear.data(),
                          static_cast<int>(clear.size())) == 1 &&
        EVP_EncryptFinal_ex(context.get(), out.data() + written, &finalWritten) == 1;
    if (!ok) throw std::runtime_error("AES encryption failed");
    // For 20 clear bytes the update writes 16 and the final step 16 more, so 32 of the 36 reserved
    // bytes are kept.
    out.resize(static_cast<size_t>(written + finalWritten));
    return out;
}

CodecResult<Bytes> AesCbcCipher::Decrypt(const Bytes& cipher, const Key& key, const Iv& iv) {
    // Even an empty clear text enciphers to one full block of padding, so zero bytes cannot be
    // valid cipher text.
    if (cipher.empty() || cipher.size() % kBlockSize != 0) {
        return CodecResult<Bytes>::Fail("cipher text of " + std::to_string(cipher.size()) +
                                        " bytes is not a whole number of 16-byte blocks");
    }
    Context context = NewContext();
    Bytes out(cipher.size() + kBlockSize);
    int written = 0;
    int finalWritten = 0;
    const bool started =
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) == 1 &&
        EVP_DecryptUpdate(context.get(), out.data(), &written, cipher.data(),
                          static_cast<int>(cipher.size())) == 1;
    if (!started) return CodecResult<Bytes>::Fail("AES decryption failed");
    // The final step checks the padding. A wrong key can still pass by chance, so success alone
    // does not prove the key was right.
    if (EVP_DecryptFinal_ex(context.get(), out.data() + written, &finalWritten) != 1) {
        return CodecResult<Bytes>::Fail(
            "bad padding after deciphering (wrong password or salt, or damaged data)");
    }
    out.resize(static_cast<size_t>(written + finalWritten));
    return CodecResult<Bytes>::Ok(std::move(out));
}
