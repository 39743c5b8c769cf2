#include "engine/render/draw_queue.h"

#include <array>
#include <bit>
#include <cstring>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/draw_marks.h"
#include "engine/scene/scenes.h"

namespace engine {

namespace {

/// Rounding errors in a position must not decide the order of things that lie in one plane, nor NaN upset the sort.
float Coarse(float distance) {
    return std::isnan(distance) ? 0 : std::round(distance * 4096);
}

bool checksKeptRecords = false;

/// How many items ahead of the one that draws are fetched from memory.
constexpr std::size_t Lookahead = 4;

/// Asks for the memory from `start` on to be fetched, for a walk that reads it shortly. A fetch that reaches past the
/// object changes nothing.
void Prefetch(const void* start, int lines) {
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    for (int line = 0; line < lines; ++line)
        __builtin_prefetch(reinterpret_cast<const void*>(address + 64 * static_cast<std::uintptr_t>(line)));
}

/// An object's transform, with the world pose kept there.
void PrefetchPose(const SceneObject& object) {
    Prefetch(static_cast<const Transform*>(&object), 3);
}

/// Where a mark lies once what lay from `from` on moved to `to`.
DrawList::RecordMark Moved(const DrawList::RecordMark& mark, const DrawList::RecordMark& from,
                           const DrawList::RecordMark& to) {
    const auto move = [&](std::uint32_t DrawList::RecordMark::* field) {
        return mark.*field - from.*field + to.*field;
    };
    using Mark = DrawList::RecordMark;
    return {move(&Mark::commands),   move(&Mark::looks),        move(&Mark::vertices),    move(&Mark::indices),
            move(&Mark::transforms), move(&Mark::madeVertices), move(&Mark::madeIndices), move(&Mark::madeItems)};
}

} // namespace

bool DrawQueue::Audience::Includes(const Camera* camera) const {
    if (!camera || isOverlay)
        return !camera && isOverlay;
    return onlyCamera ? onlyCamera == camera : HasAnyFlag(camera->CullingMask(), layer);
}

void DrawQueue::SetChecksKeptRecords(bool checks) {
    checksKeptRecords = checks;
}

Color DrawQueue::BuildAside(DrawList& list) {
    _isAside = true;
    try {
        const Color background = Build(list);
        _isAside = false;
        return background;
    } catch (...) {
        _isAside = false;
        throw;
    }
}

Color DrawQueue::Build(DrawList& list, const DrawList* last) {
    _copiedCount = 0;
    // Another queue that numbered the objects since has taken their notes.
    if (_gatheredArrangement != Service<Scenes>().Arrangement() || _numbering != DrawMarks::Get().Numbering())
        Gather();

    // A frame's list in which nothing is copied looks up every region again.
    if (!_isAside)
        list.SetLookupRound(last && list.CanCopyFrom(*last) ? last->LookupRound() : list.Atlas().StartLookupRound());
    // Nothing shows of the cameras before the last one that clears.
    const auto clearing = std::ranges::find_if(_cameras.rbegin(), _cameras.rend(), &Camera::ClearsBackground);
    const bool isCleared = clearing != _cameras.rend();
    const auto drawView = [&](const Camera* camera) {
        _from = last && list.CanCopyFrom(*last) ? last : nullptr;
        DrawView(list, camera);
        _from = nullptr;
    };
    for (auto camera = isCleared ? std::prev(clearing.base()) : _cameras.begin(); camera != _cameras.end(); ++camera) {
        list.SetView((*camera)->WorldToClip());
        drawView(*camera);
    }
    list.SetScreenView();
    drawView(nullptr);
    return isCleared ? (*clearing)->BackgroundColor() : Color::Black();
}

void DrawQueue::Gather() {
    CarryRecords();
    // The items are found again only by the numbering that placed them, and their notes tell only of its objects.
    const std::uint32_t before = _numbering == DrawMarks::Get().Numbering() ? _numbering : 0;
    const DrawMarks& marks = DrawMarks::Get();
    for (Order& order : _orders)
        order.isFresh = false;
    for (const View& view : _views) {
        if (!view.isFilled)
            continue;
        auto order = std::ranges::find(_orders, false, &Order::isFresh);
        if (order == _orders.end())
            order = _orders.emplace(order);
        order->camera = view.camera;
        order->isFresh = true;
        order->forward = view.forward;
        order->items.clear();
        for (const Place& place : view.places) {
            const Item& item = _items[static_cast<std::size_t>(place.item)];
            order->items.push_back({.item = place.item,
                                    .isStill = before != 0 && marks.Stamp(item.slot) <= view.measuredAt,
                                    .sortedByHeight = item.sortsByHeight,
                                    .nearness = place.nearness,
                                    .lowness = place.lowness});
        }
    }
    _itemAfter.assign(before == 0 ? 0 : _items.size(), -1);
    _cameras.clear();
    _items.clear();
    _sortsByHeight = false;
    _guests.clear();
    for (View& view : _views) {
        view.isFilled = false;
        view.hasCarried = false;
        view.places.clear();
        view.kept.clear();
    }
    _numbering = DrawMarks::Get().Renumber();
    _slotCount = 0;
    _numberingBefore = before;
    for (const auto& root : Service<Scenes>().Roots())
        Collect(*root, {}, 0);
    DrawMarks::Get().SetCount(static_cast<std::size_t>(_slotCount));
    // The count is taken after the walk, which changes nothing in the scene.
    _gatheredArrangement = Service<Scenes>().Arrangement();
    PlaceCarried();
}

void DrawQueue::CarryRecords() {
    _carried.clear();
    _carriedGroups.clear();
    // The notes since the records were made are those of this numbering; another queue's tell nothing of them.
    if (_numbering == 0 || _numbering != DrawMarks::Get().Numbering())
        return;
    for (const View& view : _views) {
        if (!view.isFilled)
            continue;
        for (std::size_t index = 0; index < _items.size(); ++index) {
            const Item& item = _items[index];
            const Kept& kept = view.kept[index];
            // A group draws nothing itself, and a host is found again only if it finds the same below it.
            if (kept.list == 0 || item.isGroup || !IsUnchanged(item, kept.recordedAt))
                continue;
            Carried& carried =
                _carried.emplace_back(Carried{.camera = view.camera,
                                              .item = static_cast<int>(index),
                                              .firstGroup = static_cast<std::uint32_t>(_carriedGroups.size()),
                                              .shape = item.shape,
                                              .kept = kept});
            for (int group = item.group; group != NoGroup; group = _items[group].group)
                _carriedGroups.push_back(group);
            carried.groupCount = static_cast<std::uint32_t>(_carriedGroups.size()) - carried.firstGroup;
        }
    }
}

void DrawQueue::PlaceCarried() {
    if (_carried.empty())
        return;
    const auto after = [&](int before) {
        return static_cast<std::size_t>(before) < _itemAfter.size() ? _itemAfter[static_cast<std::size_t>(before)] : -1;
    };
    for (const Carried& carried : _carried) {
        const int index = after(carried.item);
        if (index < 0)
            continue;
        const Item& item = _items[static_cast<std::size_t>(index)];
        // The same drawable in the same groups, which shade it as they did.
        std::uint32_t depth = 0;
        int group = item.group;
        for (; group != NoGroup && depth < carried.groupCount; group = _items[group].group, ++depth)
            if (after(_carriedGroups[carried.firstGroup + depth]) != group)
                break;
        if (!item.keepsRecord || item.isGroup || item.shape != carried.shape || group != NoGroup ||
            depth != carried.groupCount)
            continue;
        auto view = std::ranges::find_if(_views, [&](const View& kept) {
            return !kept.isFilled && kept.hasCarried && kept.camera == carried.camera;
        });
        if (view == _views.end()) {
            view = std::ranges::find_if(_views, [](const View& kept) { return !kept.isFilled && !kept.hasCarried; });
            if (view == _views.end())
                view = _views.emplace(view);
            view->camera = carried.camera;
            view->hasCarried = true;
            view->kept.assign(_items.size(), {});
        }
        view->kept[static_cast<std::size_t>(index)] = carried.kept;
    }
    _carried.clear();
    _carriedGroups.clear();
}

DrawQueue::Kind DrawQueue::FindKind(Component& component) {
    // A cast that fails is slow, and most would.
    const auto [entry, isNew] = _kinds.try_emplace(&typeid(component), Kind::Other);
    if (isNew && dynamic_cast<Drawable*>(&component))
        entry->second = Kind::Drawable;
    else if (isNew && dynamic_cast<Camera*>(&component))
        entry->second = Kind::Camera;
    component.SetDrawnKind(static_cast<std::uint8_t>(static_cast<std::uint8_t>(entry->second) + 1));
    return entry->second;
}

namespace {

/// Mixes what a walk found into a shape, in order.
std::uint64_t Mixed(std::uint64_t shape, std::uint64_t found) {
    // A round of a well-spread 64-bit mix, over the shape so far and the new value.
    std::uint64_t mixed =
        (shape ^ (found + 0x9e3779b97f4a7c15ULL + (shape << 6) + (shape >> 2))) * 0xbf58476d1ce4e5b9ULL;
    return mixed ^ (mixed >> 31);
}

std::uint64_t Found(const void* what, std::uint64_t detail) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(what)) * 31 + detail;
}

} // namespace

void DrawQueue::AddToShape(const Inherited& inherited, std::uint64_t found) {
    if (inherited.host)
        _items[*inherited.host].shape = Mixed(_items[*inherited.host].shape, found);
}

void DrawQueue::Collect(const SceneObject& object, Inherited inherited, std::uint32_t depth) {
    if (!object.IsActiveInHierarchy())
        return;

    // The objects are numbered in the order of the walk, so that those below one follow it.
    const std::int32_t slot = _slotCount++;
    object.SetDrawSlots(_numbering, slot, slot + 1);
    // What lies above it, which its own host, if it is one, adds its shape to.
    const Inherited above = inherited;
    AddToShape(inherited, Found(&object, depth));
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
            const int index = AddItem(drawable, role, inherited);
            inherited.group = role == Drawable::Role::Group ? index : _items[index].group;
            inherited.host = role == Drawable::Role::Host ? index : inherited.host;
        }
    }

    for (const auto& component : object.ComponentList()) {
        if (hasPlainDrawable && component->IsEnabled() && KindOf(*component) == Kind::Drawable) {
            auto& drawable = static_cast<Drawable&>(*component);
            if (drawable.GetRole() != Drawable::Role::Plain)
                continue;
            if (IsGuest(drawable, inherited)) {
                _guests.push_back(&drawable);
                AddToShape(inherited, Found(&drawable, 1));
            } else {
                AddItem(drawable, Drawable::Role::Plain, inherited);
            }
        }
    }
    for (const auto& child : object.ChildList())
        Collect(*child, inherited, depth + 1);
    object.SetDrawSlots(_numbering, slot, _slotCount);
    if (inherited.host) {
        Item& host = _items[*inherited.host];
        host.guestCount = _guests.size() - host.firstGuest;
        if (host.object == &object) {
            host.slotEnd = _slotCount;
            host.keepsRecord =
                host.keepsRecord && std::ranges::all_of(std::span(_guests).subspan(host.firstGuest, host.guestCount),
                                                        [](const Drawable* guest) { return guest->KeepsRecord(); });
            // A host above may draw what this one holds, as a canvas draws the canvases within it that keep its
            // sorting.
            if (above.host != inherited.host)
                AddToShape(above, host.shape);
        }
    }
}

bool DrawQueue::IsGuest(const Drawable& drawable, const Inherited& inherited) const {
    return inherited.host && _items[*inherited.host].group == inherited.group && !drawable.IgnoresGroups() &&
           drawable.EffectiveSorting() == Sorting();
}

int DrawQueue::AddItem(Drawable& drawable, Drawable::Role role, const Inherited& inherited) {
    const SceneObject& object = drawable.GetSceneObject();
    Item item{.drawable = &drawable,
              .object = &object,
              .group = drawable.IgnoresGroups() ? NoGroup : inherited.group,
              .sorting = drawable.EffectiveSorting(),
              .audience = {object.GetLayer(), drawable.OnlyCamera(), drawable.IsOverlay()},
              .isGroup = role == Drawable::Role::Group,
              .isPlain = role == Drawable::Role::Plain,
              .sortsByHeight = drawable.SortsByHeight(),
              .keepsRecord = drawable.KeepsRecord(),
              .slot = _slotCount - 1,
              .slotEnd = _slotCount,
              .firstGuest = _guests.size()};
    if (inherited.host) {
        const Item& host = _items[*inherited.host];
        if (!item.audience.onlyCamera && !item.audience.isOverlay)
            item.audience = host.audience;
        if (role != Drawable::Role::Host && item.group == host.group && item.sorting.layer == SortingLayer::Default)
            item.sorting = {host.sorting.layer, host.sorting.order + item.sorting.order};
    }
    _sortsByHeight = _sortsByHeight || item.sortsByHeight;
    const int index = static_cast<int>(_items.size());
    if (const std::optional<std::int32_t> before = drawable.DrawnPlace(_numberingBefore);
        before && static_cast<std::size_t>(*before) < _itemAfter.size())
        _itemAfter[static_cast<std::size_t>(*before)] = index;
    drawable.SetDrawnPlace(_numbering, index);
    _items.push_back(item);
    return index;
}

void DrawQueue::SortAgain(std::vector<Place>& places) {
    // Places are told apart by their item, so every sort gives one order. Between two frames a few things move past
    // their neighbours, which an insertion finds in a pass; many moves go to a full sort.
    constexpr std::size_t MostShifts = 4096;
    std::size_t shifts = 0;
    for (auto next = places.begin() + (places.empty() ? 0 : 1); next < places.end(); ++next) {
        auto at = next;
        const Place moving = *next;
        for (; at != places.begin() && moving < *(at - 1); --at) {
            *at = *(at - 1);
            if (++shifts > MostShifts)
                break;
        }
        *at = moving;
        if (shifts > MostShifts) {
            std::ranges::sort(places, std::less());
            return;
        }
    }
}

void DrawQueue::PlaceAsBefore(std::vector<Place>& places, const Order& before, const Camera* camera,
                              const Vector3& forward) {
    const auto placeOf = [&](int index) {
        const Item& item = _items[static_cast<std::size_t>(index)];
        return Place{item.group, item.sorting, Coarse(-glm::dot(item.object->Position(), forward)), LownessOf(item),
                     index};
    };
    // What stood still while the camera did not turn is where it was measured.
    const bool isSameForward = std::memcmp(&forward, &before.forward, sizeof(Vector3)) == 0;
    // What was there before stays in its order, which a rearrangement seldom changes by much; what is new is sorted
    // by itself and then merged in. Places are told apart by their item, so the order is the one that a sort of them
    // all would give.
    places.clear();
    _isPlaced.assign(_items.size(), 0);
    for (const Order::Entry& old : before.items) {
        const int index = static_cast<std::size_t>(old.item) < _itemAfter.size()
                              ? _itemAfter[static_cast<std::size_t>(old.item)]
                              : -1;
        if (index < 0)
            continue;
        const Item& item = _items[static_cast<std::size_t>(index)];
        if (!IsSeen(item, camera))
            continue;
        _isPlaced[static_cast<std::size_t>(index)] = 1;
        if (old.isStill && isSameForward && item.sortsByHeight == old.sortedByHeight)
            places.push_back({item.group, item.sorting, old.nearness, old.lowness, index});
        else
            places.push_back(placeOf(index));
    }
    SortAgain(places);
    _newPlaces.clear();
    for (int index = 0; const Item& item : _items) {
        if (!_isPlaced[static_cast<std::size_t>(index)] && IsSeen(item, camera))
            _newPlaces.push_back(placeOf(index));
        ++index;
    }
    if (_newPlaces.empty())
        return;
    std::ranges::sort(_newPlaces, std::less());
    _mergedPlaces.resize(places.size() + _newPlaces.size());
    std::ranges::merge(places, _newPlaces, _mergedPlaces.begin(), std::less());
    places.swap(_mergedPlaces);
}

float DrawQueue::LownessOf(const Item& item) {
    return item.sortsByHeight ? Coarse(-item.object->Position().y) : std::numeric_limits<float>::lowest();
}

void DrawQueue::DrawView(DrawList& list, const Camera* camera) {
    const Vector3 forward = camera ? camera->GetSceneObject().Forward() : Vector3();
    const auto nearness = [&](const Item& item) { return Coarse(-glm::dot(item.object->Position(), forward)); };
    // Who sees what changes only with the arrangement; where things stand may change in every frame.
    auto view = std::ranges::find_if(_views, [&](const View& kept) { return kept.isFilled && kept.camera == camera; });
    const bool isNew = view == _views.end();
    if (isNew) {
        // A view whose records were carried over the gathering, or else any that is free.
        view = std::ranges::find_if(
            _views, [&](const View& kept) { return !kept.isFilled && kept.hasCarried && kept.camera == camera; });
        if (view == _views.end()) {
            view = std::ranges::find_if(_views, [](const View& kept) { return !kept.isFilled && !kept.hasCarried; });
            if (view == _views.end())
                view = _views.emplace(view);
            view->kept.assign(_items.size(), {});
        }
        view->camera = camera;
        view->isFilled = true;
        view->hasCarried = false;
    }
    const DrawMarks& marks = DrawMarks::Get();
    std::vector<Place>& places = view->places;
    const auto order =
        std::ranges::find_if(_orders, [&](const Order& before) { return before.isFresh && before.camera == camera; });
    if (isNew && order != _orders.end()) {
        order->isFresh = false;
        PlaceAsBefore(places, *order, camera, forward);
    } else if (isNew) {
        for (int index = 0; const Item& item : _items) {
            if (IsSeen(item, camera))
                places.push_back({item.group, item.sorting, nearness(item), LownessOf(item), index});
            ++index;
        }
        std::ranges::sort(places, std::less());
    } else if (camera || _sortsByHeight) {
        // Seen from no camera, everything is equally near; and only what sorts by height moves among its equals. What
        // noted no change stands where it stood, unless the camera turned.
        const bool isSameForward = std::memcmp(&forward, &view->forward, sizeof(Vector3)) == 0;
        // The places were sorted as the last frame left them, so only a pair of which one was measured again can be
        // out of order.
        bool isSorted = true, wasMeasured = false;
        for (std::size_t at = 0; at < places.size(); ++at) {
            Place& place = places[at];
            const Item& item = _items[place.item];
            const bool isMeasured = !isSameForward || marks.Stamp(item.slot) > view->measuredAt;
            if (isMeasured) {
                if (camera)
                    place.nearness = nearness(item);
                if (item.sortsByHeight)
                    place.lowness = LownessOf(item);
            }
            if (isSorted && at != 0 && (isMeasured || wasMeasured))
                isSorted = !(place < places[at - 1]);
            wasMeasured = isMeasured;
        }
        if (!isSorted)
            SortAgain(places);
    }
    view->measuredAt = marks.Now();
    view->forward = forward;
    if (isNew) {
        // The places of a group lie together, after those of the groups before it.
        view->groupPlaces.assign(_items.size() + 1, {});
        for (std::uint32_t at = 0; at < places.size();) {
            const int group = places[at].group;
            const std::uint32_t first = at;
            while (at < places.size() && places[at].group == group)
                ++at;
            view->groupPlaces[static_cast<std::size_t>(group + 1)] = {first, at};
        }
    }
    _places = &places;
    _groupPlaces = &view->groupPlaces;
    _kept = &view->kept;
    _waiting.clear();
    DrawGroup(list, NoGroup, {}, 0);
}

std::uint64_t DrawQueue::OwnStamp(const Item& item) {
    const DrawMarks& marks = DrawMarks::Get();
    // Most items stand for their own object alone.
    return item.slotEnd == item.slot + 1 ? marks.Stamp(item.slot) : marks.LatestStamp(item.slot, item.slotEnd);
}

bool DrawQueue::IsUnchanged(const Item& item, std::uint64_t since) const {
    if (OwnStamp(item) > since)
        return false;
    // A group's material is part of its drawables' paint.
    const DrawMarks& marks = DrawMarks::Get();
    for (int group = item.group; group != NoGroup; group = _items[group].group)
        if (marks.Stamp(_items[group].slot) > since)
            return false;
    return true;
}

bool DrawQueue::CanCopy(const Item& item, const Kept& kept, std::uint64_t groupStamp) const {
    return _from && kept.list != 0 && kept.list == _from->RecordSerial() && groupStamp <= kept.recordedAt &&
           OwnStamp(item) <= kept.recordedAt;
}

void DrawQueue::DrawGroup(DrawList& list, int group, const Material& material, std::uint64_t groupStamp) {
    const auto [first, end] = (*_groupPlaces)[static_cast<std::size_t>(group + 1)];
    const auto range = std::span(*_places).subspan(first, end - first);
    // Whether each can be copied is worked out once, as it is looked at ahead, since drawing changes nothing of that.
    std::array<bool, 8> canCopy{};
    static_assert(Lookahead < canCopy.size() && std::has_single_bit(canCopy.size()));
    for (auto place = range.begin(); place != range.end(); ++place) {
        const auto at = static_cast<std::size_t>(place - range.begin());
        // The drawables lie all over the heap and are cold after the render thread's turn: the next ones that draw
        // afresh are asked for while this one draws.
        if (range.end() - place > static_cast<std::ptrdiff_t>(Lookahead)) {
            const int aheadIndex = (place + Lookahead)->item;
            const Item& ahead = _items[aheadIndex];
            bool& canCopyAhead = canCopy[(at + Lookahead) % canCopy.size()];
            canCopyAhead = CanCopy(ahead, (*_kept)[aheadIndex], groupStamp);
            if (!canCopyAhead) {
                // A drawable's own fields follow those of its bases.
                Prefetch(ahead.drawable, 4);
                PrefetchPose(*ahead.object);
            }
        }
        const Item& item = _items[place->item];
        if (item.isGroup) {
            CopyWaiting(list);
            const Drawable& drawable = *item.drawable;
            DrawGroup(list, place->item, drawable.GetMaterial().Within(material),
                      std::max(groupStamp, DrawMarks::Get().Stamp(item.slot)));
            continue;
        }
        Kept& kept = (*_kept)[place->item];
        if (_isAside) {
            Kept aside;
            DrawAfresh(list, item, material, aside);
            continue;
        }
        if (!(at >= Lookahead ? canCopy[at % canCopy.size()] : CanCopy(item, kept, groupStamp))) {
            CopyWaiting(list);
            DrawAfresh(list, item, material, kept);
            continue;
        }
        ++_copiedCount;
        if (checksKeptRecords) {
            // What it draws now, and after it the copy, which must be the same and goes again.
            const Kept old = kept;
            DrawAfresh(list, item, material, kept);
            const DrawList::RecordMark copied = list.Mark();
            list.CopyRecord(*_from, old.begin, old.end);
            if (!list.IsSameRecord(kept.begin, kept.end, copied, list.Mark()))
                LogError("{} draws otherwise than it did, but noted no change", item.object->DebugName());
            list.CutRecord(copied);
            continue;
        }
        // Records that followed each other in the last frame, and follow each other now, are copied in one block.
        if (!_waiting.empty() && kept.begin != _waitingEnd)
            CopyWaiting(list);
        if (_waiting.empty())
            _waitingBegin = kept.begin;
        _waitingEnd = kept.end;
        _waiting.push_back(place->item);
    }
    CopyWaiting(list);
}

void DrawQueue::CopyWaiting(DrawList& list) {
    if (_waiting.empty())
        return;
    const DrawList::RecordMark begin = list.Mark();
    list.CopyRecord(*_from, _waitingBegin, _waitingEnd);
    // What the first shares with what came before it, a look, is copied with it; from there on each record lies as far
    // on as the end of them all.
    const DrawList::RecordMark end = list.Mark();
    for (bool isFirst = true; const int index : _waiting) {
        Kept& kept = (*_kept)[index];
        kept.begin = isFirst ? begin : Moved(kept.begin, _waitingEnd, end);
        kept.end = Moved(kept.end, _waitingEnd, end);
        kept.list = list.RecordSerial();
        isFirst = false;
    }
    _waiting.clear();
}

void DrawQueue::DrawAfresh(DrawList& list, const Item& item, const Material& material, Kept& kept) {
    Drawable& drawable = *item.drawable;
    const std::size_t wishes = list.WishCount();
    kept = {.begin = list.Mark(), .recordedAt = DrawMarks::Get().Now()};
    bool isWhole = true;
    const Material own = std::as_const(drawable).GetMaterial().Within(material);
    list.SetTransform(item.object->LocalToWorld());
    try {
        drawable.DrawWithGuests(list, own, std::span(_guests).subspan(item.firstGuest, item.guestCount));
    } catch (...) {
        isWhole = false;
        LogCurrentException(&drawable);
    }
    list.PopAll();
    kept.end = list.Mark();
    // What wished for a raster drew in its place what it could, and one that failed may not have drawn all.
    if (item.keepsRecord && isWhole && list.WishCount() == wishes)
        kept.list = list.RecordSerial();
}

} // namespace engine
