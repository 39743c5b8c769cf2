#include "engine/render/draw_queue.h"

#include "engine/core/context.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scenes.h"

namespace engine {

namespace {

/// Rounding errors in a position must not decide the order of things that lie in one plane, nor NaN upset the sort.
float Coarse(float distance) {
    return std::isnan(distance) ? 0 : std::round(distance * 4096);
}

} // namespace

bool DrawQueue::Audience::Includes(const Camera* camera) const {
    if (!camera || isOverlay)
        return !camera && isOverlay;
    return onlyCamera ? onlyCamera == camera : HasAnyFlag(camera->CullingMask(), layer);
}

Color DrawQueue::Build(DrawList& list) {
    _cameras.clear();
    _items.clear();
    _guests.clear();
    for (const auto& root : Service<Scenes>().Roots())
        Collect(*root, {});

    // Nothing shows of the cameras before the last one that clears.
    const auto clearing = std::ranges::find_if(_cameras.rbegin(), _cameras.rend(), &Camera::ClearsBackground);
    const bool isCleared = clearing != _cameras.rend();
    for (auto camera = isCleared ? std::prev(clearing.base()) : _cameras.begin(); camera != _cameras.end(); ++camera) {
        list.SetView((*camera)->WorldToClip());
        DrawView(list, *camera);
    }
    list.SetScreenView();
    DrawView(list, nullptr);
    return isCleared ? (*clearing)->BackgroundColor() : Color::Black();
}

DrawQueue::Kind DrawQueue::KindOf(Component& component) {
    // A cast that fails is slow, and most would.
    const auto [entry, isNew] = _kinds.try_emplace(&typeid(component), Kind::Other);
    if (isNew && dynamic_cast<Drawable*>(&component))
        entry->second = Kind::Drawable;
    else if (isNew && dynamic_cast<Camera*>(&component))
        entry->second = Kind::Camera;
    return entry->second;
}

void DrawQueue::Collect(const SceneObject& object, Inherited inherited) {
    if (!object.IsActiveInHierarchy())
        return;

    // Groups and hosts come first, since they also govern the drawables on their own object.
    bool hasPlainDrawable = false;
    for (const auto& component : object.ComponentList()) {
        const Kind kind = KindOf(*component);
        if (kind == Kind::Camera && component->IsEnabled()) {
            const auto* camera = static_cast<const Camera*>(component.get());
            _cameras.insert(std::ranges::upper_bound(_cameras, camera->Depth(), {}, &Camera::Depth), camera);
        } else if (kind == Kind::Drawable) {
            auto& drawable = static_cast<Drawable&>(*component);
            const Drawable::Role role = drawable.GetRole();
            if (role == Drawable::Role::Plain) {
                hasPlainDrawable = true;
                continue;
            }
            if (!drawable.IsEnabled())
                return;
            const int index = AddItem(drawable, inherited);
            inherited.group = role == Drawable::Role::Group ? index : _items[index].group;
            inherited.host = role == Drawable::Role::Host ? index : inherited.host;
        }
    }

    for (const auto& component : object.ComponentList()) {
        if (hasPlainDrawable && component->IsEnabled() && KindOf(*component) == Kind::Drawable) {
            auto& drawable = static_cast<Drawable&>(*component);
            if (drawable.GetRole() != Drawable::Role::Plain)
                continue;
            if (IsGuest(drawable, inherited))
                _guests.push_back(&drawable);
            else
                AddItem(drawable, inherited);
        }
    }
    for (const auto& child : object.ChildList())
        Collect(*child, inherited);
    if (inherited.host)
        _items[*inherited.host].guestCount = _guests.size() - _items[*inherited.host].firstGuest;
}

bool DrawQueue::IsGuest(const Drawable& drawable, const Inherited& inherited) const {
    return inherited.host && _items[*inherited.host].group == inherited.group && !drawable.IgnoresGroups() &&
           drawable.EffectiveSorting() == Sorting();
}

int DrawQueue::AddItem(Drawable& drawable, const Inherited& inherited) {
    Item item{.drawable = &drawable,
              .group = drawable.IgnoresGroups() ? NoGroup : inherited.group,
              .sorting = drawable.EffectiveSorting(),
              .audience = {drawable.GetSceneObject().GetLayer(), drawable.OnlyCamera(), drawable.IsOverlay()},
              .isGroup = drawable.GetRole() == Drawable::Role::Group,
              .lowness =
                  drawable.SortsByHeight() ? Coarse(-drawable.Position().y) : std::numeric_limits<float>::lowest(),
              .firstGuest = _guests.size()};
    if (inherited.host) {
        const Item& host = _items[*inherited.host];
        if (!item.audience.onlyCamera && !item.audience.isOverlay)
            item.audience = host.audience;
        if (drawable.GetRole() != Drawable::Role::Host && item.group == host.group &&
            item.sorting.layer == SortingLayer::Default)
            item.sorting = {host.sorting.layer, host.sorting.order + item.sorting.order};
    }
    _items.push_back(item);
    return static_cast<int>(_items.size()) - 1;
}

void DrawQueue::DrawView(DrawList& list, const Camera* camera) {
    const Vector3 forward = camera ? camera->GetSceneObject().Forward() : Vector3();
    _places.clear();
    for (int index = 0; const Item& item : _items) {
        if (item.isGroup || item.audience.Includes(camera)) {
            const float nearness = Coarse(-glm::dot(item.drawable->Position(), forward));
            _places.push_back({item.group, item.sorting, nearness, item.lowness, index});
        }
        ++index;
    }
    std::ranges::sort(_places, std::less());
    DrawGroup(list, NoGroup, {});
}

void DrawQueue::DrawGroup(DrawList& list, int group, const Material& material) {
    for (const Place& place : std::ranges::equal_range(_places, group, {}, &Place::group)) {
        const Item& item = _items[place.item];
        Drawable& drawable = *item.drawable;
        const Material own = drawable.GetMaterial().Within(material);
        if (item.isGroup) {
            DrawGroup(list, place.item, own);
            continue;
        }
        list.SetTransform(drawable.GetSceneObject().LocalToWorld());
        try {
            drawable.DrawWithGuests(list, own, std::span(_guests).subspan(item.firstGuest, item.guestCount));
        } catch (...) {
            LogCurrentException(&drawable);
        }
        list.PopAll();
    }
}

} // namespace engine
