// A file of plain text, such as a list of names, loaded from a `.txt` file as it stands.
#pragma once

#include "engine/assets/asset.h"

namespace engine {

class TextAsset : public Asset {
public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : _text(std::move(text)) {}

    const std::string& Text() const { return _text; }

private:
    std::string _text;

    BOOST_DESCRIBE_CLASS(TextAsset, (Asset), (), (), ())
};

} // namespace engine
