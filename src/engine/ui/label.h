#pragma once

#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

/// Text in its rectangle. It wraps at spaces if it may, and shrinks as far as it must to fit.
class Label : public Graphic, public ILayoutElement {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    /// Empty means the default.
    void SetFont(Ref<Font> font);
    /// Has its font make the fields of the text's new letters ahead; for a label with no text yet, the digits.
    void MakeAhead() const override;
    /// The same for a text that it is going to show. A text with a number in it, a counter's or a price's, will show
    /// other numbers, so all the digits are made with it.
    void MakeFieldsAhead(std::string_view text) const;
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) {
        _alignment = alignment;
        NoteDrawnChange();
    }
    bool IsStruckThrough() const { return _isStruckThrough; }
    void SetStrikeThrough(bool isStruckThrough) {
        _isStruckThrough = isStruckThrough;
        NoteDrawnChange();
    }

    /// At the full font size, with no wrapping.
    float PreferredWidth() const { return Measure(0).preferred; }
    /// The size that the text is drawn at, and the lines that it then takes.
    float FittedFontSize() { return Fit().fontSize; }
    int LineCount() { return Fit().layout.LineCount(); }

    void Draw(DrawList& list, const Paint& paint) override;
    LayoutSizes Measure(int axis) const override;

private:
    struct Fitted {
        Vector2 area;
        float fontSize = 0;
        TextLayout layout;
        /// The atlas generation for which the font was last asked to make the letters' fields together.
        mutable std::uint64_t fieldsMadeFor = 0;
    };

    struct Measured {
        float width = 0;
        float preferred = 0;
    };

    Font& GetFont() const { return _font ? *_font : Font::Default(); }
    TextLayout LayOut(float fontSize, float width) const;
    /// From the top of the first line's capitals to the last baseline.
    float BlockHeight(const TextLayout& layout) const;
    const Fitted& Fit();
    void Invalidate();
    Vector2 LineOrigin(const Fitted& fitted, int line) const;
    void DrawLetters(DrawList& list, const Fitted& fitted, const Paint& paint, Vector2 shift, bool usesTagColors);

    std::string _text;
    Ref<Font> _font;
    float _fontSize = 48;
    Alignment _alignment = Alignment::Center;
    bool _wraps = false;
    bool _autoSize = true;
    /// In ems, as are the outline and the shadow.
    float _lineHeight = 1.15f;
    float _outline = 0;
    /// How far below the letters a copy of their outline lies.
    float _shadow = 0;
    Color _outlineColor = Color::Black();
    bool _isStruckThrough = false;
    std::optional<Fitted> _fitted;
    mutable std::array<std::optional<Measured>, 2> _measured;

    BOOST_DESCRIBE_CLASS(Label, (Graphic), (), (),
                         (_text, _font, _fontSize, _alignment, _wraps, _autoSize, _lineHeight, _outline, _shadow,
                          _outlineColor, _isStruckThrough))
};

} // namespace engine
