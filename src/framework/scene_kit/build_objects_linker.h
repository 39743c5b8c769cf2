#pragma once

#include "framework/framework.h"

namespace framework {

/// Only holds references, so that what it lists is loaded with it.
class BuildObjectsLinker : public Asset {
    std::vector<Ref<Object>> _linked;

    BOOST_DESCRIBE_CLASS(BuildObjectsLinker, (Asset), (), (), (_linked))
};

} // namespace framework
