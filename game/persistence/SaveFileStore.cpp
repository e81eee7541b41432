#include "game/persistence/SaveFileStore.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

CodecResult<std::string> SaveFileStore::Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return CodecResult<std::string>::Fail("cannot open " + path.string());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return CodecResult<std::string>::Fail("cannot read " + path.string());
    return CodecResult<std::string>::Ok(std::move(text));
}

fs::path SaveFileStore::TempPathOf(const fs::path& path) {
    fs::path temp = path;
    temp += ".temp";
    return temp;
}

CodecResult<bool> SaveFileStore::WriteReplacing(const fs::path& path, std::string_view text) {
    const fs::path temp = TempPathOf(path);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) return CodecResult<bool>::Fail("cannot write " + temp.string());
    }
    std::error_code error;
    fs::remove(path, error);
    if (error) return CodecResult<bool>::Fail("cannot delete " + path.string() + ": " + error.message());
    fs::rename(temp, path, error);
    if (error)
        return CodecResult<bool>::Fail("cannot move " + temp.string() + " to " + path.string() + ": " +
                                       error.message());
    return CodecResult<bool>::Ok(true);
}
