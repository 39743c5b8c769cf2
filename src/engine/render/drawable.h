// The base of every component that cameras draw. They draw by sorting layer, then sorting order, then from far to near,
// then in hierarchy order.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/material.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class DrawList;

class Drawable : public Component {
public:
    /// What a drawable means to the drawables on its object's descendants. A group or host that is disabled hides them.
    enum class Role {
        /// Nothing.
        Plain,
        /// They are sorted among themselves, drawn together in its place, and shaded by its material too.
        Group,
        /// As a canvas does: they are seen where it is seen, and those that are not hosts themselves and have the
        /// default sorting layer take its layer and add its order to theirs. Plain ones that state no sorting at all
        /// are its guests, which it draws itself.
        Host,
    };

    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    /// True to be sorted, and shaded, as if no group stood above.
    bool IgnoresGroups() const { return _ignoresGroups; }

    /// This drawable's own: a change touches no other. What is changed through the reference must be changed before
    /// the next frame is drawn, as it is noted then.
    Material& GetMaterial() {
        NoteDrawnChange();
        return _material;
    }
    const Material& GetMaterial() const { return _material; }

    /// The slot of the scene's lightmap table that it is multiplied by, or -1 for none; a slot beyond the table is
    /// white. Only a stretched sprite shows it.
    int LightmapIndex() const { return _lightmapIndex; }
    void SetLightmapIndex(int index);
    /// The part of the slot's picture that covers it: scale x and y, then offset x and y.
    Vector4 LightmapScaleOffset() const { return _lightmapScaleOffset; }
    void SetLightmapScaleOffset(Vector4 scaleOffset) {
        _lightmapScaleOffset = scaleOffset;
        NoteDrawnChange();
    }

    /// Around what it draws; by default the point where its object stands.
    virtual Bounds WorldBounds() const;

    virtual Role GetRole() const { return Role::Plain; }
    virtual Sorting EffectiveSorting() const { return {_sortingLayer, _sortingOrder}; }
    /// Among those that say so and are otherwise equal, the lower in the world is in front, like figures on a floor.
    virtual bool SortsByHeight() const { return false; }
    /// The one camera that draws it. With none, every camera whose mask has its object's layer does.
    virtual const Camera* OnlyCamera() const { return nullptr; }
    /// True to be drawn once, after all cameras, with one world unit to the screen pixel.
    virtual bool IsOverlay() const { return false; }
    /// True when what it draws follows only from its object's world pose and what it notes as it changes
    /// (NoteDrawnChange): while nothing changes, the last frame's shapes are copied instead of drawn again. A drawable
    /// that reads other objects, the clock or a shared table says false, as all do that do not say otherwise. It is
    /// asked as the scene is gathered.
    virtual bool KeepsRecord() const { return false; }

    /// Adds its shapes to the list, whose transform is this object's. `material` is its own, within those of its
    /// groups. It must change nothing that the game can see, since a run may not be drawn at all.
    virtual void Draw(DrawList& list, const Material& material) = 0;
    /// What cameras call; only a host has guests.
    virtual void DrawWithGuests(DrawList& list, const Material& material, std::span<Drawable* const> /*guests*/) {
        Draw(list, material);
    }

    /// Where a walk of the drawing, told by its numbering of DrawMarks, placed this drawable among those that it
    /// found: the next walk finds there what it had of it, whatever else came or went. None for a walk that did not
    /// place it.
    std::optional<std::int32_t> DrawnPlace(std::uint32_t numbering) const {
        return numbering != 0 && numbering == _drawnNumbering ? std::optional(_drawnPlace) : std::nullopt;
    }
    void SetDrawnPlace(std::uint32_t numbering, std::int32_t place) const {
        _drawnNumbering = numbering;
        _drawnPlace = place;
    }

protected:
    /// The world bounds of a rectangle in this object's space.
    Bounds BoundsOf(const Rect& local) const;

private:
    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
    bool _ignoresGroups = false;
    Material _material;
    int _lightmapIndex = -1;
    Vector4 _lightmapScaleOffset{1, 1, 0, 0};
    mutable std::uint32_t _drawnNumbering = 0;
    mutable std::int32_t _drawnPlace = 0;

    BOOST_DESCRIBE_CLASS(Drawable, (Component), (), (), (_sortingLayer, _sortingOrder, _ignoresGroups, _material))
};

/// Makes the drawables on and beneath its object sort, blink, dim and hide as one.
class SortingGroup : public Drawable {
public:
    bool SortsByHeight() const override { return _sortsByHeight; }
    Role GetRole() const override { return Role::Group; }
    void Draw(DrawList&, const Material&) override {}

private:
    bool _sortsByHeight = false;

    BOOST_DESCRIBE_CLASS(SortingGroup, (Drawable), (), (), (_sortsByHeight))
};

} // namespace engine
