#include "engine/assets/documents.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/assets/node.h"

namespace engine {

namespace {

constexpr int MaxDepth = 200;
constexpr const char* PaletteFile = "palette.json";

using Kind = ContentValue::Kind;

std::string PathOf(const ContentValue& value) {
    return value.parent ? PathOf(*value.parent) + "/" + value.key : "";
}

bool IsPaletteName(const Json& json) {
    if (!json.IsString())
        return false;
    const std::string& text = json.AsString();
    return text.size() > 1 && text[0] == '$' && text[1] >= 'a' && text[1] <= 'z';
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
    return kind == Kind::Object && found != entries.end() ? found->value : nullptr;
}

void ContentValue::Fail(std::string_view reason) const {
    throw ContentError(document->file, parent ? PathOf(*this) : "/", reason);
}

DepthGuard::DepthGuard(int& depth, const ContentValue& where) : _depth(depth) {
    if (_depth == MaxDepth)
        where.Fail("nested too deeply");
    ++_depth;
}

void Documents::AddFolder(const std::filesystem::path& folder) {
    _folders.insert(_folders.begin(), folder);
    _listings.clear();
    _palette.reset();
}

void Documents::AddText(std::string file, std::string text) {
    _byFile.erase(file);
    _texts[std::move(file)] = std::move(text);
}

std::optional<std::filesystem::path> Documents::Locate(const std::string& file) const {
    if (file.starts_with('/') || file.find("..") != std::string::npos)
        return std::nullopt;
    const auto slash = file.rfind('/');
    const std::string folderPart = slash == std::string::npos ? "" : file.substr(0, slash);
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    for (const auto& folder : _folders)
        if (Listing(folder / folderPart).contains(name))
            return folder / file;
    return std::nullopt;
}

const std::set<std::string, std::less<>>& Documents::Listing(const std::filesystem::path& folder) const {
    auto [listing, isNew] = _listings.try_emplace(folder.generic_string());
    if (!isNew)
        return listing->second;
    // Shipped content does not change while the game runs, so one read of a folder answers every later question.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.is_regular_file(ignored))
            listing->second.insert(entry.path().filename().string());
    return listing->second;
}

std::optional<std::string> Documents::FindFile(std::string_view path,
                                               std::span<const std::string_view> extensions) const {
    std::optional<std::string> found;
    for (std::string_view extension : extensions) {
        std::string file = fmt::format("{}{}", path, extension);
        if (!_texts.contains(file) && !Locate(file))
            continue;
        if (found)
            throw ContentError(file, "/", "has the same path as " + *found);
        found = std::move(file);
    }
    return found;
}

std::optional<std::string> Documents::ReadFile(const std::string& file) const {
    if (auto text = _texts.find(file); text != _texts.end())
        return text->second;
    std::ifstream stream(Locate(file).value_or(""), std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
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
    Document& document = _documents.emplace_back(Document{file});
    _byFile[file] = &document;
    try {
        document.root = Convert(json, document, nullptr, "");
    } catch (...) {
        _byFile.erase(file);
        throw;
    }
    return document;
}

const ContentValue* Documents::Convert(const Json& json, Document& document, const ContentValue* parent,
                                       std::string key) {
    ContentValue& value = _values.emplace_back(ContentValue{.document = &document, .parent = parent, .key = key});
    DepthGuard guard(_depth, value);
    if (json.IsObject())
        return ConvertObject(json, document, value);
    if (json.IsArray()) {
        value.kind = Kind::Array;
        for (const Json& item : json.AsArray())
            value.entries.push_back({{}, Convert(item, document, &value, std::to_string(value.entries.size()))});
    } else {
        value.scalar = IsPaletteName(json) ? PaletteColor(value, json.AsString()) : json;
    }
    return &value;
}

const ContentValue* Documents::ConvertObject(const Json& json, Document& document, ContentValue& object) {
    object.kind = Kind::Object;
    if (!object.parent)
        object.rootOf.push_back(&document);
    const ContentValue* basePath = nullptr;
    for (const Json::Member& member : json.AsObject()) {
        const ContentValue* value = Convert(member.value, document, &object, member.key);
        if (json.Find(member.key) != &member.value)
            value->Fail("the key occurs twice");
        if (member.key == "extends")
            basePath = value;
        else if (member.key == "abstract" && !object.parent && member.value.IsBool())
            document.isAbstract = member.value.AsBool();
        else
            object.entries.push_back({value->key, value});
    }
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

    ContentValue base = *document.root;
    std::erase_if(base.entries, [](const ContentValue::Entry& entry) { return entry.key == "name"; });
    return Merge(base, object);
}

const ContentValue* Documents::Merge(const ContentValue& base, const ContentValue& over) {
    ContentValue& merged = _values.emplace_back(over);
    DepthGuard guard(_depth, over);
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
        inherited->value = canMerge ? Merge(*inherited->value, *value) : value;
    }
    return &merged;
}

Json Documents::PaletteColor(const ContentValue& where, const std::string& name) {
    if (!_palette)
        _palette = ParseJson(PaletteFile);
    const Json* color = _palette->Find(std::string_view(name).substr(1));
    if (!color || !color->IsString())
        where.Fail(fmt::format("{} has no colour \"{}\"", PaletteFile, name.substr(1)));
    return *color;
}

} // namespace engine
