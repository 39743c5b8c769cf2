/*
 * Finds content files in layered folders and in texts held in memory, and turns their JSON into
 * trees of ContentValue. Parse reads a file once and runs Convert down the tree; an object with
 * "extends" makes Extend parse the base file in turn and Merge lay the object over it. Values
 * point to each other by bare pointers, and entries view the keys of their values, so the trees
 * rest on AddValue never moving a value.
 */
#include "engine/assets/documents.h"

#include <algorithm>
#include <limits>
#include <set>
#include <system_error>

#include <fmt/format.h>

#include "engine/assets/node.h"
#include "engine/core/math.h"

namespace engine {

namespace {

// Allows 200 guards alive at once on one counter; the next one fails. Convert and Merge share a
// counter, which runs on through the files that a chain of "extends" opens.
constexpr int MaxDepth = 200;
constexpr size_t ValuesInBlock = 256;
constexpr const char* PaletteFile = "palette.json";

using Kind = ContentValue::Kind;

std::string PathOf(const ContentValue& value) {
    return value.parent ? PathOf(*value.parent) + "/" + value.key : "";
}

/// Whether the file `path` followed by `extension` lies inside the content folders.
bool StaysInside(std::string_view path, std::string_view extension = {}) {
    // Neither half need hold two dots for the whole to: "a." and ".prefab" make "a..prefab".
    const bool joinsDots = path.ends_with('.') && extension.starts_with('.');
    // A path with a leading slash would replace the content folder when joined to it with
    // operator/.
    return !path.starts_with('/') && path.find("..") == std::string_view::npos &&
           extension.find("..") == std::string_view::npos && !joinsDots;
}

/// "a/b/c" as "a/b" and "c".
std::pair<std::string_view, std::string_view> SplitFolder(std::string_view file) {
    const auto slash = file.rfind('/');
    if (slash == std::string_view::npos)
        return {{}, file};
    return {file.substr(0, slash), file.substr(slash + 1)};
}

bool IsPaletteName(const Json& json) {
    if (!json.IsString())
        return false;
    const std::string& text = json.AsString();
    return text.size() > 1 && text[0] == '$' && text[1] >= 'a' && text[1] <= 'z';
}

/// The first member whose key occurs again after it; the count when none does.
size_t FirstRepeatedKey(const Json::Members& members) {
    for (size_t i = 0; i < members.size(); ++i)
        for (size_t j = i + 1; j < members.size(); ++j)
            if (members[i].key == members[j].key)
                return i;
    return members.size();
}

bool NamesAnotherClass(const ContentValue& base, const ContentValue& over) {
    const ContentValue* baseClass = base.Find("class");
    const ContentValue* overClass = over.Find("class");
    return baseClass && overClass && baseClass->scalar.IsString() && overClass->scalar.IsString() &&
           baseClass->scalar.AsString() != overClass->scalar.AsString();
}

} // namespace

const ContentValue* ContentValue::Find(std::string_view name) const {
    auto found = std::ranges::find(entries, name, &Entry::key);
    // Array items have empty keys, so without the check of the kind a search for an empty name
    // would give the first item.
    return kind == Kind::Object && found != entries.end() ? found->value : nullptr;
}

void ContentValue::Fail(std::string_view reason) const {
    throw ContentError(document->file, parent ? PathOf(*this) : "/", reason);
}

DepthGuard::DepthGuard(int& depth, const ContentValue& where) : _depth(depth) {
    // Checked before counting: a constructor that throws gets no destructor call, so a count
    // raised first would not come down again.
    if (_depth == MaxDepth)
        where.Fail("nested too deeply");
    ++_depth;
}

void Documents::AddFolder(const std::filesystem::path& folder) {
    // At the front, because FolderOf takes the first folder that has the file: a later folder
    // overrides earlier ones.
    _folders.insert(_folders.begin(), folder);
    _listings.clear();
    _palette.reset();
}

void Documents::AddText(std::string file, std::string text) {
    // Must precede the next line, which moves `file` away. The next Parse then reads the new text,
    // while the old Document stays in place for the values that point to it.
    _byFile.erase(file);
    _texts[std::move(file)] = std::move(text);
}

const Documents::Listing* Documents::FolderOf(std::string_view file) const {
    if (!StaysInside(file))
        return nullptr;
    const auto [folder, name] = SplitFolder(file);
    for (const Listing& listing : Listings(folder))
        if (listing.names.contains(name))
            return &listing;
    return nullptr;
}

const std::vector<Documents::Listing>& Documents::Listings(std::string_view folder) const {
    if (auto known = _listings.find(folder); known != _listings.end())
        return known->second;
    // Shipped content does not change while the game runs, so one read of a folder answers every later question.
    std::vector<Listing> listings;
    listings.reserve(_folders.size());
    // With an error code, a folder that this content folder lacks yields no entries instead of an
    // exception, so there is still one listing for each content folder.
    std::error_code ignored;
    for (const std::filesystem::path& contentFolder : _folders) {
        Listing& listing = listings.emplace_back(Listing{{}, OpenFolder(contentFolder / folder)});
        for (const auto& entry : std::filesystem::directory_iterator(contentFolder / folder, ignored))
            if (entry.is_regular_file(ignored))
                listing.names.insert(entry.path().filename().string());
    }
    // Map nodes do not move, so the reference stays good while other folders are added, until
    // AddFolder clears the map.
    return _listings.emplace(folder, std::move(listings)).first->second;
}

std::optional<std::string> Documents::FindFile(std::string_view path,
                                               std::span<const std::string_view> extensions) const {
    const auto [folder, stem] = SplitFolder(path);
    const std::vector<Listing> none;
    const std::vector<Listing>& listings = StaysInside(path) ? Listings(folder) : none;
    std::optional<std::string> found;
    std::string name(stem);
    for (std::string_view extension : extensions) {
        name.replace(stem.size(), std::string::npos, extension);
        const bool isOnDisk =
            StaysInside(path, extension) &&
            std::ranges::any_of(listings, [&](const Listing& listing) { return listing.names.contains(name); });
        if (!isOnDisk && _texts.empty())
            continue;
        std::string file = fmt::format("{}{}", path, extension);
        if (!isOnDisk && !_texts.contains(file))
            continue;
        // The same file in several folders counts once. Two extensions for one path, such as
        // door.prefab and door.asset, are an error, as the path would not say which is meant.
        if (found)
            throw ContentError(file, "/", "has the same path as " + *found);
        found = std::move(file);
    }
    return found;
}

std::optional<std::string> Documents::ReadFile(const std::string& file) const {
    if (auto text = _texts.find(file); text != _texts.end())
        return text->second;
    const Listing* listing = FolderOf(file);
    if (!listing)
        return std::nullopt;
    try {
        return listing->folder.TryReadFile(std::string(SplitFolder(file).second), std::numeric_limits<size_t>::max());
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

std::vector<std::string> Documents::AllFiles() const {
    std::set<std::string> files;
    for (const auto& [file, text] : _texts)
        files.insert(file);
    std::error_code ignored;
    for (const auto& folder : _folders)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored))
            if (entry.is_regular_file())
                files.insert(entry.path().lexically_relative(folder).generic_string());
    return {files.begin(), files.end()};
}

Json Documents::ParseJson(const std::string& file) const {
    std::optional<std::string> text = ReadFile(file);
    if (!text)
        throw ContentError(file, "/", "cannot be read");
    try {
        Json json = Json::Parse(*text);
        json.AsObject();
        return json;
    } catch (const JsonError& error) {
        throw ContentError(file, "/", error.what());
    }
}

const Document& Documents::Parse(const std::string& file) {
    if (auto known = _byFile.find(file); known != _byFile.end())
        return *known->second;
    Json json = ParseJson(file);
    // A deque keeps its elements in place as it grows at the end, so this reference outlasts the
    // documents that Convert may add below.
    Document& document = _documents.emplace_back(Document{file});
    // Registered while its root is still null, which is how Extend sees a cycle: if a extends b
    // and b extends a, the second Parse of a returns this unfinished document.
    _byFile[file] = &document;
    try {
        document.root = Convert(json, document, nullptr, "");
    } catch (...) {
        // Otherwise a later Parse would return the document with its null root instead of trying
        // again.
        _byFile.erase(file);
        throw;
    }
    return document;
}

ContentValue& Documents::AddValue(ContentValue value) {
    // A full block is followed by a new one rather than regrown. The outer vector may move its
    // blocks, but a moved vector keeps its buffer, so the values stay put.
    if (_values.empty() || _values.back().size() == _values.back().capacity())
        _values.emplace_back().reserve(ValuesInBlock);
    return _values.back().emplace_back(std::move(value));
}

const ContentValue* Documents::Convert(Json& json, Document& document, const ContentValue* parent, std::string key) {
    ContentValue& value = AddValue({.document = &document, .parent = parent, .key = std::move(key)});
    DepthGuard guard(_depth, value);
    if (json.IsObject())
        return ConvertObject(json, document, value);
    if (json.IsArray()) {
        value.kind = Kind::Array;
        value.entries.reserve(json.AsArray().size());
        for (Json& item : json.AsArray())
            value.entries.push_back({{}, Convert(item, document, &value, std::to_string(value.entries.size()))});
    } else {
        value.scalar = IsPaletteName(json) ? PaletteColor(value, json.AsString()) : std::move(json);
    }
    return &value;
}

const ContentValue* Documents::ConvertObject(Json& json, Document& document, ContentValue& object) {
    object.kind = Kind::Object;
    if (!object.parent)
        object.rootOf.push_back(&document);
    Json::Members& members = json.AsObject();
    // Known before the keys are taken away.
    const size_t repeated = FirstRepeatedKey(members);
    object.entries.reserve(members.size());
    const ContentValue* basePath = nullptr;
    for (size_t i = 0; i < members.size(); ++i) {
        const ContentValue* value = Convert(members[i].value, document, &object, std::move(members[i].key));
        if (i == repeated)
            value->Fail("the key occurs twice");
        // Neither "extends" nor a root's "abstract" enters the entries, so readers do not meet
        // them; an "abstract" deeper down is an ordinary member.
        if (value->key == "extends")
            basePath = value;
        else if (value->key == "abstract" && !object.parent && value->scalar.IsBool())
            document.isAbstract = value->scalar.AsBool();
        else
            object.entries.push_back({value->key, value});
    }
    // Only now, with the object complete, so the place of "extends" among the members does not
    // matter.
    return basePath ? Extend(object, *basePath) : &object;
}

const ContentValue* Documents::Extend(ContentValue& object, const ContentValue& basePath) {
    if (!basePath.scalar.IsString())
        basePath.Fail("expected the path of a file");
    const std::string& path = basePath.scalar.AsString();
    std::optional<std::string> file = FindFile(path, std::array{TemplateExtension, AssetExtension});
    if (!file)
        basePath.Fail(fmt::format("there is no \"{}\" to extend", path));
    const Document& document = Parse(*file);
    if (!document.root)
        basePath.Fail(fmt::format("extending \"{}\" closes a cycle", path));

    // A copy, since the root is shared and the base's "name" is not to pass to what extends it.
    // Merge keeps pointers to its members but not to the copy itself.
    ContentValue base = *document.root;
    std::erase_if(base.entries, [](const ContentValue::Entry& entry) { return entry.key == "name"; });
    return Merge(base, object);
}

// Lays `over` on `base`: {a: 1, b: {x: 1, y: 2}} under {b: {y: 3}, c: 4} gives {a: 1, b: {x: 1, y:
// 3}, c: 4}. Inherited keys keep their places and new ones follow, which later decides the order
// of components.
const ContentValue* Documents::Merge(const ContentValue& base, const ContentValue& over) {
    // Starting from a copy of `over` keeps its file, parent and key, so a failure points at the
    // overriding place.
    ContentValue& merged = AddValue(over);
    DepthGuard guard(_depth, over);
    // The root of a sword.prefab that extends weapon.prefab stands for both, and references
    // written in either file find it.
    merged.rootOf.insert(merged.rootOf.end(), base.rootOf.begin(), base.rootOf.end());
    merged.entries = base.entries;
    for (const auto& [key, value] : over.entries) {
        auto inherited = std::ranges::find(merged.entries, key, &ContentValue::Entry::key);
        if (inherited == merged.entries.end()) {
            merged.entries.push_back({key, value});
            continue;
        }
        // An object that extends something itself, or is of another class, starts afresh.
        bool canMerge = value->kind == Kind::Object && inherited->value->kind == Kind::Object &&
                        value->rootOf.empty() && !NamesAnotherClass(*inherited->value, *value);
        // Whatever cannot merge is replaced whole: an array takes the place of the inherited one,
        // and a null stays as an entry that hides it.
        inherited->value = canMerge ? Merge(*inherited->value, *value) : value;
    }
    return &merged;
}

Json Documents::PaletteColor(const ContentValue& where, const std::string& name) {
    // Read on first use and kept until AddFolder resets it. It does not pass through Convert, so
    // palette names inside it are not worked out.
    if (!_palette)
        _palette = ParseJson(PaletteFile);
    const Json* color = _palette->Find(std::string_view(name).substr(1));
    if (!color)
        where.Fail(fmt::format("{} has no colour \"{}\"", PaletteFile, name.substr(1)));
    // The fault lies in the palette, and the place that uses the colour is only where it came to light.
    if (!color->IsString() || !Color::Parse(color->AsString()))
        where.Fail(fmt::format("{}, at \"{}\": expected a colour such as \"#ff8800\", found {}", PaletteFile,
                               name.substr(1), color->IsString() ? "\"" + color->AsString() + "\"" : "another value"));
    return *color;
}

} // namespace engine
