// The registry of a level's world objects of one kind, which markers on the screen follow.
#pragma once

#include "framework/framework.h"

namespace framework {

class CommonLevel;

/// The usual kinds of followed object.
struct WorldObjectConnectorTypes {
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view Enemy = "Enemy";
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view Bullet = "Bullet";
};

/// Something in the world that a marker can follow.
class IWorldObjectConnectorTarget {
public:
    virtual ~IWorldObjectConnectorTarget() = default;
    virtual Vector3 WorldObjectPosition() const = 0;
};

/// A plain scene object, followed at its own position.
class WorldObjectConnectorTransformTarget : public Component, public IWorldObjectConnectorTarget {
public:
    Vector3 WorldObjectPosition() const override { return Position(); }

    BOOST_DESCRIBE_CLASS(WorldObjectConnectorTransformTarget, (Component), (), (), ())
};

/// Holds the targets of one type key and announces those that come and go. A level that has markers owns its
/// connectors and hands them out by type.
template <class T>
class WorldObjectConnectorBase : public Component {
public:
    Event<Ref<T>> OnTargetAdded, OnTargetRemoved;

    virtual void Initialize() {}
    virtual void Dispose() {}

    const std::string& Type() const { return _type; }
    const std::vector<Ref<T>>& CurrentTargets() const { return _currentTargets; }

    /// The same target may be added twice.
    void AddTarget(Ref<T> target) {
        _currentTargets.push_back(target);
        OnTargetAdded.Raise(target);
    }
    /// Announces the removal also of a target that was not there.
    void RemoveTarget(Ref<T> target) {
        if (const auto entry = std::ranges::find(_currentTargets, target); entry != _currentTargets.end())
            _currentTargets.erase(entry);
        OnTargetRemoved.Raise(target);
    }

protected:
    /// For subclasses to set; the base never does.
    Ref<CommonLevel> _level;

private:
    std::string _type;
    std::vector<Ref<T>> _currentTargets;

    BOOST_DESCRIBE_CLASS(WorldObjectConnectorBase, (Component), (), (), (_type))
};

class TransformWorldObjectConnector : public WorldObjectConnectorBase<WorldObjectConnectorTransformTarget> {
    using Base = WorldObjectConnectorBase<WorldObjectConnectorTransformTarget>;
    BOOST_DESCRIBE_CLASS(TransformWorldObjectConnector, (Base), (), (), ())
};

} // namespace framework
