/*
 * Shows a term or a plain text on a label, and shows a term again when the language changes. Both
 * SetText overloads store what was asked for and then take one path: translate, fill in the
 * values, reverse for right-to-left, set the label, raise the event. Setters and getters first go
 * through GetLabel, whose first call finds the label, subscribes to language changes and shows the
 * default text. Without a label the text is still stored and the event still raised.
 */
#include "framework/ui/widgets/text_universal.h"

#include "engine/assets/localization.h"
#include "engine/text/utf8.h"

namespace framework {

namespace {

// Reverses each line by itself so that the lines keep their order: "abc\nde" becomes "cba\ned". It
// works on decoded letters, since reversing UTF-8 bytes would break those of several bytes.
std::string ReverseLines(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    for (size_t start = 0; start < letters.size();) {
        // Without a further break the search returns npos, which the minimum turns into the end of
        // the text; the next start then lies past the end and stops the loop.
        const size_t end = std::min(letters.find_first_of(U"\r\n", start), letters.size());
        std::ranges::reverse(std::span(letters).subspan(start, end - start));
        start = end + 1;
    }
    return EncodeUtf8(letters);
}

} // namespace

const Ref<Label>& TextUniversal::GetLabel() {
    // The flag is set before the work, because SetText below calls this method again and must
    // return at once instead of recursing.
    if (std::exchange(_isInitialized, true))
        return _text;
    if (!_text)
        _text = GetComponent<Label>();
    Service<Localization>().OnLanguageChanged.Add(this, [this] {
        if (!_isTranslate)
            return;
        ShowCurrentText();
        Refresh();
    });
    if (!_defaultText.empty())
        SetText(_defaultText);
    Refresh();
    return _text;
}

void TextUniversal::SetText(std::string text, bool useLocalization) {
    GetLabel();
    _currentText = std::move(text);
    // Otherwise the values of an earlier formatted text would be filled into this one.
    _formatValues.reset();
    _isTranslate = useLocalization;
    ShowCurrentText();
}

void TextUniversal::SetText(std::string term, FormatArgs values) {
    GetLabel();
    _currentText = std::move(term);
    // The values are kept, not the finished text, so that a change of language can fill them into
    // the new translation.
    _formatValues = std::move(values);
    _isTranslate = true;
    ShowCurrentText();
}

void TextUniversal::ShowCurrentText() {
    const std::string text = _isTranslate ? Translate(_currentText) : _currentText;
    SetFinalText(_formatValues ? FormatText(text, std::span<const FormatArg>(*_formatValues)) : text);
}

void TextUniversal::SetFinalText(std::string text) {
    const bool isRightToLeft = _isUseRTL && Service<Localization>().IsRightToLeft();
    if (_text) {
        // Mirroring works on the current alignment, so it is done only when the direction changes.
        // Done for every text, left would become right and then left again.
        if (std::exchange(_isAlignmentWasRTL, isRightToLeft) != isRightToLeft)
            _text->SetAlignment(Mirrored(_text->GetAlignment()));
        _text->SetText(isRightToLeft ? ReverseLines(text) : std::move(text));
    }
    OnTextReset.Raise();
}

std::string TextUniversal::Text() {
    return GetLabel() ? _text->Text() : "";
}

void TextUniversal::SetColor(Color color) {
    if (GetLabel())
        _text->SetColor(color);
}

void TextUniversal::SetMaterial(const Material& material) {
    if (GetLabel())
        _text->GetMaterial() = material;
}

void TextUniversal::SetStrikeThrough(bool isStruckThrough) {
    if (GetLabel())
        _text->SetStrikeThrough(isStruckThrough);
}

// Being const, it looks the label up locally and does not initialise the component. A font term
// takes precedence; the label is asked only when there is none.
void TextUniversal::MakeAhead() const {
    if (_defaultText.empty())
        return;
    const std::string text = Translate(_defaultText);
    if (!_fontAsset.empty()) {
        if (const Ref<Font> font = Service<Localization>().TranslateAsset<Font>(_fontAsset))
            font->MakeFieldsAhead(text);
    } else if (const Ref<Label> label = _text ? _text : GetComponent<Label>()) {
        label->MakeFieldsAhead(text);
    }
}

std::string TextUniversal::Translate(std::string_view term) const {
    return engine::Translate(term);
}

void TextUniversal::Refresh() {
    const Localization& localization = Service<Localization>();
    // An empty term leaves the label's own font, and likewise its material below.
    if (_text && !_fontAsset.empty())
        _text->SetFont(localization.TranslateAsset<Font>(_fontAsset));
    if (Ref<MaterialAsset> material =
            _fontMaterial.empty() ? nullptr : localization.TranslateAsset<MaterialAsset>(_fontMaterial))
        SetMaterial(material->Value);
}

} // namespace framework
