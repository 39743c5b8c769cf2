/*
 * Turns content paths into live objects, and keeps them so that a second request finds the first
 * result. Load answers from _byPath or has Build find the file, pick a registered loader or
 * ObjectBuilder by extension, and make the object. _loaded owns what was published, in order, and
 * its size before a load marks how far a failed load is rolled back. The LoadAhead task walks a
 * file's references through UnloadedReferences and loads the deepest first. The InstantiateObject
 * functions copy what was loaded.
 */
#include "engine/assets/content.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/assets/object_builder.h"
#include "engine/assets/type_registry.h"

namespace engine {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

Content::Content() : _documents(std::make_unique<Documents>()) {}

Content::~Content() = default;

void Content::AddFolder(const std::filesystem::path& folder) {
    _documents->AddFolder(folder);
}

void Content::AddText(std::string file, std::string text) {
    // The key is the path without extension: "Prefabs/Foo.prefab" forgets "Prefabs/Foo", so the
    // next Load builds from the new text. This must precede the move of `file`.
    _byPath.erase(file.substr(0, file.rfind('.')));
    _documents->AddText(std::move(file), std::move(text));
}

Ref<Object> Content::Load(std::string_view path) {
    // An entry can outlive its object, so finding the path is not enough: an empty Ref means
    // building again.
    if (auto known = _byPath.find(path); known != _byPath.end() && known->second)
        return known->second;
    size_t loadedBefore = _loaded.size();
    try {
        return Build(std::string(path));
    } catch (const ContentError& error) {
        // Rolled back before the refusal is told, so that OnRefused runs when nothing of the
        // failed load is left in _loaded.
        ForgetAllAfter(loadedBefore);
        TellRefused(error);
        throw;
    } catch (...) {
        // Whatever was loaded on the way may point at the half-read object.
        ForgetAllAfter(loadedBefore);
        throw;
    }
}

// The path is taken by value because the coroutine still needs it a frame after the caller has
// gone on.
TaskOf<Ref<Object>> Content::LoadAsync(std::string path) {
    co_await NextFrame();
    co_return Load(path);
}

std::vector<std::string> Content::UnloadedReferences(const std::string& path) {
    const std::vector<std::string_view> extensions = Extensions();
    std::vector<std::string> references;
    const Document* document = nullptr;
    try {
        const std::optional<std::string> file = _documents->FindFile(path, extensions);
        // What follows the path is the extension: "Prefabs/Foo.prefab" without the 11 characters
        // of "Prefabs/Foo" leaves ".prefab". Files of other kinds hold no values to search.
        const std::string_view extension = file ? std::string_view(*file).substr(path.size()) : "";
        if (extension != Documents::TemplateExtension && extension != Documents::AssetExtension)
            return references;
        document = &_documents->Parse(*file);
    } catch (const ContentError&) {
        return references;
    }
    // What an abstract file names is read in the files that extend it.
    if (document->isAbstract)
        return references;
    // Objects that extend others share their values, so a value may be met more than once.
    std::set<std::string_view> seen;
    // An explicit stack in place of recursion. Entries are pushed last to first, so they are
    // popped in the order of the document, and the references come out in that order too.
    std::vector<const ContentValue*> unread{document->root};
    while (!unread.empty()) {
        const ContentValue* value = unread.back();
        unread.pop_back();
        for (auto entry = value->entries.rbegin(); entry != value->entries.rend(); ++entry)
            unread.push_back(entry->value);
        if (!value->scalar.IsString())
            continue;
        const std::string& text = value->scalar.AsString();
        // A path has a folder, and neither refers to a node nor names a colour.
        const bool mayBePath = text.find('/') != std::string::npos && !text.starts_with('@') &&
                               !text.starts_with('$') && std::ranges::none_of(text, IsBlank);
        // The text is marked as seen before the look-up, so a repeated one costs at most one
        // search for a file.
        if (!mayBePath || !seen.insert(text).second || IsLoaded(text))
            continue;
        try {
            if (_documents->FindFile(text, extensions))
                references.push_back(text);
        } catch (const ContentError&) {
            // Left to the load that needs it.
        }
    }
    return references;
}

// Rolls back like Load, but every failure ends as false, and OnRefused is not called.
bool Content::LoadAhead(std::string_view path) {
    if (IsLoaded(path))
        return true;
    const size_t loadedBefore = _loaded.size();
    try {
        return Build(std::string(path)) != nullptr;
    } catch (...) {
        ForgetAllAfter(loadedBefore);
        return false;
    }
}

bool Content::IsLoaded(std::string_view path) const {
    const auto known = _byPath.find(path);
    return known != _byPath.end() && known->second;
}

namespace {

/// What a template's components can make ahead of its first copy's first drawing.
void MakeAheadIn(const Ref<SceneObject>& object) {
    if (!object)
        return;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        try {
            component->MakeAhead();
        } catch (...) {
            // Only a head start: what fails here fails again where it is needed, and is told there.
        }
    }
    for (const Ref<SceneObject>& child : object->Children())
        MakeAheadIn(child);
}

} // namespace

// The owner only gives the task its scope.
Task LoadAhead(Ref<const Object> /*owner*/, std::string path, std::chrono::microseconds budget) {
    co_await NextFrame();
    // A walk in depth, in steps that each read one file or load one: a file is loaded once all that it names is.
    struct File {
        std::string path;
        std::optional<std::vector<std::string>> references;
        size_t next = 0;
    };
    Content& content = Service<Content>();
    // If A names B and C, the order is: read A, read B, load B, read C, load C, load A. `met`
    // starts with the root and admits a path once, so files that name each other cannot make the
    // walk endless.
    std::vector<File> walk{{path}};
    std::set<std::string, std::less<>> met{path};
    auto frameStart = std::chrono::steady_clock::now();
    while (!walk.empty()) {
        // Tested between steps only, so one slow file can overrun the budget. The clock restarts
        // after the wait, so even a budget of zero gets one step done per frame.
        if (std::chrono::steady_clock::now() - frameStart >= budget) {
            co_await NextFrame();
            frameStart = std::chrono::steady_clock::now();
        }
        File& file = walk.back();
        if (!file.references) {
            file.references = content.UnloadedReferences(file.path);
        } else if (file.next < file.references->size()) {
            // Copied out, and `next` advanced, before the push: growing `walk` may move its
            // entries and leave `file` dangling.
            std::string reference = (*file.references)[file.next++];
            if (met.insert(reference).second)
                walk.push_back({std::move(reference)});
        } else {
            // The path is moved out first, since pop_back destroys the entry that `file` refers
            // to.
            const std::string done = std::move(file.path);
            walk.pop_back();
            if (content.LoadAhead(done))
                MakeAheadIn(content.Load(done).As<SceneObject>());
        }
    }
}

std::vector<std::string> Content::AllPaths() {
    std::vector<std::string_view> extensions = Extensions();
    std::vector<std::string> paths;
    for (const std::string& file : _documents->AllFiles()) {
        std::string extension = std::filesystem::path(file).extension();
        bool isJson = extension == Documents::TemplateExtension || extension == Documents::AssetExtension;
        // Templates and assets are parsed to learn whether they are abstract; files for a
        // registered loader are listed unread.
        if (std::ranges::count(extensions, extension) > 0 && !(isJson && _documents->Parse(file).isAbstract))
            paths.push_back(file.substr(0, file.size() - extension.size()));
    }
    return paths;
}

// The result holds views, not copies, so the registered extensions must outlive it.
std::vector<std::string_view> Content::Extensions() const {
    std::vector extensions{Documents::TemplateExtension, Documents::AssetExtension};
    for (const auto& [extension, loader] : Service<TypeRegistry>().Loaders())
        extensions.emplace_back(extension);
    return extensions;
}

// Gives null when no file matches, and throws when one is found but cannot be built.
std::shared_ptr<Object> Content::Build(const std::string& path) {
    std::optional<std::string> file = _documents->FindFile(path, Extensions());
    if (!file)
        return nullptr;
    std::string extension = file->substr(path.size());

    const auto& loaders = Service<TypeRegistry>().Loaders();
    if (auto loader = loaders.find(extension); loader != loaders.end()) {
        try {
            std::shared_ptr<Asset> asset = loader->second(path, _documents->ReadFile(*file).value_or(""));
            Publish(path, asset);
            return asset;
        } catch (const std::exception& error) {
            // Whatever standard exception a loader throws becomes a ContentError that names the
            // file, so callers handle one type for bad content.
            throw ContentError(*file, "/", error.what());
        }
    }

    const Document& document = _documents->Parse(*file);
    if (document.isAbstract)
        document.root->Fail("an abstract file can only be extended");
    return extension == Documents::TemplateExtension ? ObjectBuilder::BuildTemplate(path, *document.root)
                                                     : ObjectBuilder::BuildAsset(path, *document.root);
}

void Content::Publish(const std::string& path, std::shared_ptr<Object> object) {
    if (auto* asset = dynamic_cast<Asset*>(object.get())) {
        // "Sounds/Door" is named "Door". Without a slash, rfind gives npos, which wraps to 0 when
        // 1 is added, so the whole path is the name.
        asset->_name = path.substr(path.rfind('/') + 1);
        asset->_contentPath = path;
    }
    // The Ref is stored before the pointer is moved into _loaded, which does the owning.
    _byPath[path] = object;
    _loaded.push_back(std::move(object));
}

// Retires the newest first, back to the given count. Entries in _byPath stay, which is why
// look-ups also test the Ref.
void Content::ForgetAllAfter(size_t count) {
    while (_loaded.size() > count) {
        Object::Retire(std::move(_loaded.back()));
        _loaded.pop_back();
    }
}

Ref<SceneObject> InstantiateObject(const SceneObject& original, Ref<SceneObject> parent, std::optional<Pose> pose) {
    return ObjectBuilder::Copy(original, std::move(parent), pose);
}

// Copies the whole object, then finds the counterpart by its position among components of exactly
// the same class. With components A, B, A, the second A has index 1 and yields the copy's second
// A; B is not counted.
Ref<Component> InstantiateObject(const Component& original, Ref<SceneObject> parent, std::optional<Pose> pose) {
    auto ofSameClass = [&](const SceneObject& object) {
        std::vector<Component*> matches;
        for (const auto& entry : object.ComponentList())
            if (Component& component = *entry; typeid(component) == typeid(original))
                matches.push_back(&component);
        return matches;
    };
    std::vector<Component*> originals = ofSameClass(original.GetSceneObject());
    size_t index = std::ranges::find(originals, &original) - originals.begin();
    std::vector<Component*> copies =
        ofSameClass(*InstantiateObject(original.GetSceneObject(), std::move(parent), pose));
    // The copy may have fewer such components than the original, and then the result is empty.
    return index < copies.size() ? copies[index] : nullptr;
}

} // namespace engine
