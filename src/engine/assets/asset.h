#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {

/// Content that exists once per application and is shared by all who name it: a configuration, a picture, a sound.
/// It may be changed at run time, and is never written back.
class Asset : public Object {
public:
    /// The file's name without folder and extension, unless content gives a `"name"`.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The path that it was loaded by; empty for one written inline or made by code.
    const std::string& ContentPath() const { return _contentPath; }

    std::string DebugName() const override { return Object::DebugName() + " " + _name; }

private:
    friend class Content;

    std::string _name;
    std::string _contentPath;

    BOOST_DESCRIBE_CLASS(Asset, (), (), (), (_name))
};

} // namespace engine
