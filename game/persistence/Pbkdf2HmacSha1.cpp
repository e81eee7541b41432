/*
 * Derives key bytes from a password and salt through OpenSSL's PBKDF2, turning a failure into an
 * exception.
 */
#include "game/persistence/Pbkdf2HmacSha1.h"

#include <openssl/evp.h>

#include <stdexcept>

std::vector<uint8_t> Pbkdf2HmacSha1::Derive(std::string_view password, std::string_view salt, int iterations,
                                            size_t length) {
    std::vector<uint8_t> out(length);
    // Lengths go in explicitly, so zero bytes inside the password or salt count; libcrypto takes
    // them as int and returns 1 on success.
    const int done = PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()),
                                            reinterpret_cast<const unsigned char*>(salt.data()),
                                            static_cast<int>(salt.size()), iterations,
                                            static_cast<int>(length), out.data());
    // Only an allocation failure inside libcrypto gets here.
    if (done != 1) throw std::runtime_error("PBKDF2 key derivation failed");
    return out;
}
