// The small level that the widget examples show: a street with a few objects, which markers follow.
#pragma once

#include "examples/examples.h"
#include "framework/levels/common_level.h"
#include "framework/ui/markers/world_object_connector.h"

namespace examples {

/// A connector whose targets are authored: they join it when the level is set up and leave it when it goes.
class DemoObjectsConnector : public TransformWorldObjectConnector {
public:
    void Initialize() override;
    void Dispose() override;

private:
    std::vector<Required<WorldObjectConnectorTransformTarget>> _targets;

    BOOST_DESCRIBE_CLASS(DemoObjectsConnector, (TransformWorldObjectConnector), (), (), (_targets))
};

/// Hands out the connectors below it by their type.
class WidgetsDemoLevel : public CommonLevel {
public:
    void Initialize() override;

protected:
    Ref<Object> FindWorldObjectConnector(std::string_view type) override;
    void DisposeImpl() override;

private:
    BOOST_DESCRIBE_CLASS(WidgetsDemoLevel, (CommonLevel), (), (), ())
};

} // namespace examples
