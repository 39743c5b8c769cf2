// Texts and assets by term, in the current language. A language is a folder content/Terms/<Language>/ of any number of
// JSON files, each one object from term to text.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/event.h"

namespace engine {

/// Reached as `Service<Localization>()`.
class Localization {
public:
    /// The language at the start, which also stands in for the terms that another lacks.
    static constexpr std::string_view DefaultLanguage = "English";
    /// A language that is written from right to left gives this term the text "RightToLeft".
    static constexpr std::string_view DirectionTerm = "Language/Direction";

    Event<> OnLanguageChanged;

    /// Throws, naming the file, for a table that is malformed or that disagrees with another about a term.
    Localization();

    /// The default first, then by name.
    std::vector<std::string> Languages() const;
    const std::string& CurrentLanguage() const { return _language; }
    /// An unknown language changes nothing, with a warning.
    void SetCurrentLanguage(std::string_view language);
    bool IsRightToLeft() const { return Translate(DirectionTerm) == "RightToLeft"; }

    bool HasTerm(std::string_view term) const { return Find(term) != nullptr; }
    /// An unknown term translates to itself.
    std::string Translate(std::string_view term) const;
    /// Loads the asset whose content path is the term's text. Empty when there is none.
    template <class T>
    Ref<T> TranslateAsset(std::string_view term) const {
        return Load<T>(Translate(term));
    }

    /// Adds or replaces one text, and its language if that is new.
    void SetTerm(std::string language, std::string term, std::string text);

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    const std::string* Find(std::string_view term) const;

    std::map<std::string, Table, std::less<>> _tables;
    std::string _language{DefaultLanguage};
};

/// The term's text in the current language, or the term itself when it is unknown.
std::string Translate(std::string_view term);

} // namespace engine
