// Displays of one number from 0 to 1. Each works by default on its own object.
#pragma once

#include "engine/core/curve.h"
#include "engine/ui/image.h"
#include "framework/ui/widgets/text_universal.h"

namespace framework {

// Passes one number through a common virtual call to a tint, a fill amount, a text or a list of
// further elements, so that a caller holding the base need not know which is behind it. The
// elements for a single component find their target anew at each call through the helper here and
// keep nothing between calls.
class ProgressUiElementBase : public Component {
public:
    virtual void ApplyProgress(float progress) = 0;

protected:
    // An empty target is looked up on this object at every call and not stored, so the field stays
    // empty. The callers dereference the result at once, so one of the two must exist.
    template <class T>
    Ref<T> OrOwn(const Ref<T>& target) const {
        return target ? target : GetComponent<T>();
    }

    BOOST_DESCRIBE_CLASS(ProgressUiElementBase, (Component), (), (), ())
};

class ColorProgressUiElement : public ProgressUiElementBase {
public:
    void ApplyProgress(float progress) override { OrOwn(_graphics)->SetColor(_gradient.Evaluate(progress)); }

private:
    Ref<Graphic> _graphics;
    Gradient _gradient;

    BOOST_DESCRIBE_CLASS(ColorProgressUiElement, (ProgressUiElementBase), (), (), (_graphics, _gradient))
};

class GroupProgressUiElement : public ProgressUiElementBase {
public:
    void ApplyProgress(float progress) override {
        for (const auto& member : _progress)
            member->ApplyProgress(progress);
    }

private:
    // Called in list order. A group that reached itself, directly or through another group, would
    // recurse without end.
    std::vector<Required<ProgressUiElementBase>> _progress;

    BOOST_DESCRIBE_CLASS(GroupProgressUiElement, (ProgressUiElementBase), (), (), (_progress))
};

class ImageProgressUiElement : public ProgressUiElementBase {
public:
    void ApplyProgress(float progress) override { OrOwn(_progressImage)->SetFillAmount(progress); }

private:
    Ref<Image> _progressImage;

    BOOST_DESCRIBE_CLASS(ImageProgressUiElement, (ProgressUiElementBase), (), (), (_progressImage))
};

class TextProgressUiElement : public ProgressUiElementBase {
public:
    void ApplyProgress(float progress) override {
        // 0.426 becomes 42.6, then 43, and shows as "43%" in the default format. This overload
        // treats the format as a term, so it is translated before the number is filled in.
        OrOwn(_progressText)->SetText(_textFormat, FormatArgs{RoundToInt(progress * 100)});
    }

private:
    Ref<TextUniversal> _progressText;
    std::string _textFormat = "{0}%";

    BOOST_DESCRIBE_CLASS(TextProgressUiElement, (ProgressUiElementBase), (), (), (_progressText, _textFormat))
};

} // namespace framework
