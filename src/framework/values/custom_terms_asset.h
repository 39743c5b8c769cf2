#pragma once

#include "engine/assets/localization.h"
#include "framework/framework.h"

namespace framework {

/// An asset that follows the language when it has a term, and is fixed otherwise.
template <class T>
struct CustomTermsAsset {
    std::string Key;
    Ref<T> Asset;

    bool IsLocalized() const { return !Key.empty(); }
    /// Empty when the term has no asset.
    Ref<T> GetAsset() const { return IsLocalized() ? Service<Localization>().TranslateAsset<T>(Key) : Asset; }

    BOOST_DESCRIBE_CLASS(CustomTermsAsset, (), (Key, Asset), (), ())
};

} // namespace framework
