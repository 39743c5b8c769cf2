// Content files in parsed form, with "extends" and palette names worked in. Internal to loading.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/platform/files.h"

namespace engine {

struct ContentValue;

struct Document {
    std::string file;
    bool isAbstract = false;
    /// Null while the file is being read.
    const ContentValue* root = nullptr;
};

/// A JSON value that knows where it was written. Values never change, so merged objects share them.
struct ContentValue {
    enum class Kind { Scalar, Array, Object };
    struct Entry {
        std::string_view key;
        const ContentValue* value;
    };

    const ContentValue* Find(std::string_view name) const;
    [[noreturn]] void Fail(std::string_view reason) const;

    Kind kind = Kind::Scalar;
    Json scalar;
    std::vector<Entry> entries;
    /// The documents whose root this object stands for: its own, or those that it extends.
    std::vector<const Document*> rootOf;

    const Document* document = nullptr;
    const ContentValue* parent = nullptr;
    /// Its name or index in `parent`.
    std::string key;
};

class Documents {
public:
    static constexpr std::string_view TemplateExtension = ".prefab";
    static constexpr std::string_view AssetExtension = ".asset";
    static constexpr std::string_view SceneExtension = ".scene";

    void AddFolder(const std::filesystem::path& folder);
    void AddText(std::string file, std::string text);

    /// The one file that is `path` with one of the extensions, if any.
    std::optional<std::string> FindFile(std::string_view path, std::span<const std::string_view> extensions) const;
    std::optional<std::string> ReadFile(const std::string& file) const;
    std::vector<std::string> AllFiles() const;

    const Document& Parse(const std::string& file);

private:
    /// A folder of one content folder: the names of the regular files directly in it, and the folder held open.
    struct Listing {
        std::set<std::string, std::less<>> names;
        OpenFolder folder;
    };

    /// The listing of the newest content folder that holds `file`; null when none does, or the name may not leave
    /// the folders.
    const Listing* FolderOf(std::string_view file) const;
    /// `folder` in each content folder, newest first, read once.
    const std::vector<Listing>& Listings(std::string_view folder) const;
    Json ParseJson(const std::string& file) const;
    /// Takes the parsed values apart.
    const ContentValue* Convert(Json& json, Document& document, const ContentValue* parent, std::string key);
    const ContentValue* ConvertObject(Json& json, Document& document, ContentValue& object);
    ContentValue& AddValue(ContentValue value);
    const ContentValue* Extend(ContentValue& object, const ContentValue& basePath);
    const ContentValue* Merge(const ContentValue& base, const ContentValue& over);
    Json PaletteColor(const ContentValue& where, const std::string& name);

    std::vector<std::filesystem::path> _folders;
    mutable std::map<std::string, std::vector<Listing>, std::less<>> _listings;
    std::map<std::string, std::string, std::less<>> _texts;
    std::deque<Document> _documents;
    std::map<std::string, const Document*> _byFile;
    /// Blocks that never grow past their first capacity, so that values stay in place.
    std::vector<std::vector<ContentValue>> _values;
    std::optional<Json> _palette;
    int _depth = 0;
};

/// Bounds a recursion that content drives, so that no file can exhaust the stack.
class DepthGuard {
public:
    DepthGuard(int& depth, const ContentValue& where);
    ~DepthGuard() { --_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& _depth;
};

} // namespace engine
