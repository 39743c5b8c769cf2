#pragma once

#include "engine/core/text_format.h"
#include "engine/ui/label.h"
#include "framework/framework.h"

namespace framework {

/// A label that stays in the current language. It may be used before it is created, and without a label.
class TextUniversal : public Component {
public:
    /// After every text that is shown.
    Event<> OnTextReset;

    /// Shows a term's translation, or with `useLocalization` false the text itself.
    void SetText(std::string text, bool useLocalization = true);
    /// Shows a term's translation with the values filled in: `SetText("Level {0}", FormatArgs{level})`.
    void SetText(std::string term, FormatArgs values);
    /// A lone number would be taken for the flag.
    template <class Number>
        requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>)
    void SetText(std::string, Number) = delete;

    std::string Text();
    Color GetColor() { return GetLabel() ? _text->GetColor() : Color::Clear(); }
    void SetColor(Color color);
    Material GetMaterial() { return GetLabel() ? _text->GetMaterial() : Material(); }
    void SetMaterial(const Material& material);
    /// What the text would take on one line.
    float Width() { return GetLabel() ? _text->PreferredWidth() : 0; }
    void SetStrikeThrough(bool isStruckThrough);

    std::string Translate(std::string_view term) const;
    /// Applies the font and the material of the current language.
    void Refresh();
    /// Has the font make the fields of the default text's new letters ahead, in the current language.
    void MakeAhead() const override;

private:
    void WhenCreated() override { GetLabel(); }

    /// Initialises the component at the first call.
    const Ref<Label>& GetLabel();
    void ShowCurrentText();
    void SetFinalText(std::string text);

    /// By default, the one on the same object.
    Ref<Label> _text;
    bool _isUseRTL = true;
    /// All three are terms.
    std::string _defaultText, _fontAsset, _fontMaterial;

    bool _isInitialized = false;
    std::string _currentText;
    std::optional<FormatArgs> _formatValues;
    bool _isTranslate = false;
    /// Whether the label's alignment stands mirrored.
    bool _isAlignmentWasRTL = false;

    BOOST_DESCRIBE_CLASS(TextUniversal, (Component), (), (),
                         (_text, _isUseRTL, _defaultText, _fontAsset, _fontMaterial))
};

/// A material that a term can name.
class MaterialAsset : public Asset {
public:
    Material Value;

    BOOST_DESCRIBE_CLASS(MaterialAsset, (Asset), (Value), (), ())
};

/// Widens a rectangle to fit a text.
class AutoSizeText : public Component {
public:
    void Refresh() { _resizeRect->SetSizeOnAxis(0, _text->Width()); }

private:
    void WhenCreated() override {
        _text->OnTextReset.Add(this, &AutoSizeText::Refresh);
        Refresh();
    }

    Required<RectTransform> _resizeRect;
    Required<TextUniversal> _text;

    BOOST_DESCRIBE_CLASS(AutoSizeText, (Component), (), (), (_resizeRect, _text))
};

} // namespace framework
