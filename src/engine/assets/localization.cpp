/*
 * Reads the term tables of the languages once, at construction, and then answers from memory. A
 * lookup tries the current language, then the default, and Translate falls back to the term
 * itself. Find relies on both having a table, if only an empty one: the constructor adds the
 * default's, SetCurrentLanguage accepts only a language that has one, and nothing removes a table.
 */
#include "engine/assets/localization.h"

#include <set>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/installation.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::set<fs::path> SortedEntries(const fs::path& folder) {
    // A missing folder, or a plain file among the language folders, simply has no entries. The set
    // makes up for the unspecified order of a directory walk.
    if (!fs::is_directory(folder))
        return {};
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

void ReadTerms(const fs::path& file, std::map<std::string, std::string, std::less<>>& table) {
    try {
        const Json terms = Json::Parse(TryReadFile(file).value_or(""));
        for (const auto& [term, text] : terms.AsObject()) {
            if (!text.IsString())
                throw JsonError(fmt::format("the term \"{}\" is not a text", term));
            // try_emplace leaves a known text alone and returns it, so two files may repeat a term
            // with the same text but not with different ones.
            const std::string& known = table.try_emplace(term, text.AsString()).first->second;
            if (known != text.AsString())
                throw JsonError(fmt::format("the term \"{}\" already reads \"{}\"", term, known));
        }
    } catch (const JsonError& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

} // namespace

Localization::Localization() {
    for (const fs::path& language : SortedEntries(Service<Folders>().content / "Terms"))
        for (const fs::path& file : SortedEntries(language))
            if (file.extension() == ".json")
                ReadTerms(file, _tables[language.filename()]);
    _tables.try_emplace(_language);
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> languages{std::string(DefaultLanguage)};
    for (const auto& [language, table] : _tables)
        if (language != DefaultLanguage)
            languages.push_back(language);
    return languages;
}

void Localization::SetCurrentLanguage(std::string_view language) {
    // The exchange sets the language before the event is raised, so handlers already see the new
    // one; choosing the current language again raises nothing.
    if (!_tables.contains(language))
        LogWarning("there is no language \"{}\"", language);
    else if (std::exchange(_language, language) != language)
        OnLanguageChanged.Raise();
}

std::string Localization::Translate(std::string_view term) const {
    const std::string* text = Find(term);
    return text ? *text : std::string(term);
}

void Localization::SetTerm(std::string language, std::string term, std::string text) {
    _tables[std::move(language)][std::move(term)] = std::move(text);
}

const std::string* Localization::Find(std::string_view term) const {
    for (std::string_view language : {std::string_view(_language), DefaultLanguage}) {
        const Table& table = _tables.find(language)->second;
        if (const auto found = table.find(term); found != table.end())
            return &found->second;
    }
    return nullptr;
}

std::string Translate(std::string_view term) {
    return Service<Localization>().Translate(term);
}

} // namespace engine
