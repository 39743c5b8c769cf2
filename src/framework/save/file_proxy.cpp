#include "framework/save/file_proxy.h"

#include "engine/platform/files.h"

namespace framework {

namespace {

/// Far above any real save, and small enough to parse in a moment.
constexpr size_t LargestFile = 1 << 20;

enum Record : char { Header = 0, ObjectString = 6, MessageEnd = 11, Library = 12 };

void AppendInt(std::string& bytes, int32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(value >> shift);
}

/// Throws at the end of the bytes, before it reads or allocates anything.
class StreamReader {
public:
    explicit StreamReader(std::string_view bytes) : _bytes(bytes) {}

    std::string_view Take(uint64_t count) {
        if (count > _bytes.size())
            throw std::out_of_range("the stream is cut short");
        return std::exchange(_bytes, _bytes.substr(count)).substr(0, count);
    }
    uint8_t Byte() { return Take(1)[0]; }

    /// A length of seven bits a byte, low bits first, and then that many bytes.
    std::string_view String() {
        uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const uint64_t byte = Byte();
            length |= (byte & 0x7f) << shift;
            if (byte < 0x80)
                return Take(length);
        }
        throw std::out_of_range("a length does not end");
    }

private:
    std::string_view _bytes;
};

} // namespace

std::optional<std::string> FileProxy::Load(const std::filesystem::path& path) const {
    FileReading reading = Examine(path);
    return reading.State == FileReading::Kind::Read ? std::optional(std::move(reading.Text)) : std::nullopt;
}

FileReading FileProxy::Examine(const std::filesystem::path& path) const {
    using Kind = FileReading::Kind;
    std::optional<std::string> bytes;
    try {
        bytes = TryReadFile(path, LargestFile);
    } catch (const std::system_error& error) {
        const int code = error.code().value();
        return {code == EACCES || code == EPERM ? Kind::Forbidden : Kind::Damaged, error.code().message()};
    }
    if (!bytes)
        return {};
    try {
        return {Kind::Read, Read(std::move(*bytes))};
    } catch (const std::exception& error) {
        return {Kind::Damaged, error.what()};
    }
}

void BinaryFileProxy::Save(std::string_view text, const std::filesystem::path& path) const {
    constexpr int32_t rootId = 1, headerId = -1, majorVersion = 1, minorVersion = 0;
    std::string bytes(1, Header);
    for (int32_t field : {rootId, headerId, majorVersion, minorVersion})
        AppendInt(bytes, field);
    bytes += static_cast<char>(ObjectString);
    AppendInt(bytes, rootId);
    size_t length = text.size();
    for (; length >= 0x80; length >>= 7)
        bytes += static_cast<char>(length | 0x80);
    bytes.append(1, static_cast<char>(length)).append(text).append(1, MessageEnd);
    WriteFileAtomically(path, bytes);
}

std::string BinaryFileProxy::Read(std::string bytes) const {
    StreamReader stream(bytes);
    if (stream.Byte() != Header)
        throw std::invalid_argument("the stream has no header");
    const std::string_view rootId = stream.Take(16).substr(0, 4);
    std::optional<std::string> root;
    for (uint8_t record; (record = stream.Byte()) != MessageEnd;) {
        if (record != ObjectString && record != Library)
            throw std::invalid_argument(fmt::format("the stream holds a record of kind {}", record));
        const std::string_view id = stream.Take(4), text = stream.String();
        if (record == ObjectString && id == rootId)
            root = text;
    }
    if (!root)
        throw std::invalid_argument("the stream holds no text");
    return *root;
}

void DefaultFileProxy::Save(std::string_view text, const std::filesystem::path& path) const {
    WriteFileAtomically(path, text);
}

} // namespace framework
