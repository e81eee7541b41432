/*
 * Packs text into a printable string and unpacks it again: a four-byte length goes first, a gzip
 * member follows, and the whole buffer is Base64-encoded. Unpacking runs these steps backwards and
 * checks the length before using it, because it decides how much memory is allocated and where
 * inflation stops. Compression failures throw, while bad input on the way back comes out as a
 * failed CodecResult, so callers handle the two directions differently.
 */
#include "game/persistence/StringCompressor.h"

#include <zlib.h>

#include <stdexcept>
#include <vector>

#include "game/persistence/Base64.h"

namespace CompressString {
namespace {

using Bytes = std::vector<uint8_t>;
constexpr size_t kPrefixBytes = 4;
// 15 window bits plus 16 selects the gzip wrapper (RFC 1952) instead of zlib's own.
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kDefaultMemLevel = 8;

// Writes the low byte first whatever the machine's byte order: 300 (0x12C) becomes 2C 01 00 00,
// which ReadPrefix turns back into 300.
void AppendPrefix(Bytes& out, uint32_t count) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>((count >> shift) & 0xFF));
}

int32_t ReadPrefix(const Bytes& bytes) {
    // The top byte is widened to unsigned before its shift, since 128 or more moved into bit 31
    // would not fit a signed int. The caller must have checked that four bytes exist.
    const uint32_t raw =
        bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    return static_cast<int32_t>(raw);
}

void AppendGzip(Bytes& out, std::string_view text) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("could not start gzip compression");
    }
    const size_t start = out.size();
    // deflateBound is an upper limit for the compressed size, so a single deflate call with
    // Z_FINISH has room to end the stream. The surplus is cut off below, and `start` keeps the
    // prefix already in `out`.
    out.resize(start + deflateBound(&stream, static_cast<uLong>(text.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data() + start;
    stream.avail_out = static_cast<uInt>(out.size() - start);
    const int status = deflate(&stream, Z_FINISH);
    const size_t written = stream.total_out;
    deflateEnd(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error("gzip compression did not finish");
    out.resize(start + written);
}

// Inflates into `out` until it is full or the gzip member ends.
CodecResult<bool> Gunzip(const uint8_t* data, size_t size, std::string& out) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        return CodecResult<bool>::Fail("could not start gunzip");
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // Truncated input is first used up with Z_OK, then the next call returns Z_BUF_ERROR because
    // nothing can move on. A full output ends the loop too and counts as success.
    int status = Z_OK;
    while (status == Z_OK && stream.avail_out > 0) status = inflate(&stream, Z_NO_FLUSH);
    const std::string message = stream.msg ? stream.msg : "";
    inflateEnd(&stream);
    if (status == Z_STREAM_END || (status == Z_OK && stream.avail_out == 0))
        return CodecResult<bool>::Ok(true);
    if (status == Z_BUF_ERROR) return CodecResult<bool>::Fail("gzip data is truncated");
    return CodecResult<bool>::Fail("gzip data is corrupt" + (message.empty() ? "" : " (" + message + ")"));
}

}  // namespace

std::string StringCompressor::CompressString(std::string_view text) {
    Bytes buffer;
    AppendPrefix(buffer, static_cast<uint32_t>(text.size()));
    AppendGzip(buffer, text);
    return Base64::Encode(buffer);
}

CodecResult<std::string> StringCompressor::DecompressString(std::string_view compressedText) {
    auto bytes = Base64::Decode(compressedText);
    if (!bytes) return bytes.FailAs<std::string>("compressed text is not Base64");
    const Bytes& buffer = bytes.value();
    if (buffer.size() < kPrefixBytes) {
        return CodecResult<std::string>::Fail("compressed data of " + std::to_string(buffer.size()) +
                                              " bytes is too short for its length prefix");
    }
    const int32_t count = ReadPrefix(buffer);
    if (count < 0 || count > kMaxTextBytes) {
        return CodecResult<std::string>::Fail("compressed data has an impossible length prefix " +
                                              std::to_string(count));
    }
    std::string text(static_cast<size_t>(count), '\0');
    // The gzip bytes after a zero prefix are not examined.
    if (count == 0) return CodecResult<std::string>::Ok(std::move(text));
    auto inflated = Gunzip(buffer.data() + kPrefixBytes, buffer.size() - kPrefixBytes, text);
    if (!inflated) return inflated.FailAs<std::string>("cannot decompress");
    return CodecResult<std::string>::Ok(std::move(text));
}

}  // namespace CompressString
