// Finds the cameras and drawables of the active scene objects and puts them into a draw list in their order. It makes
// no GL call, and allocates nothing once it has seen a scene.
#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/render/drawable.h"

namespace engine {

class DrawQueue {
public:
    /// Adds the whole frame to the list. Returns the background colour that belongs under it.
    Color Build(DrawList& list);

private:
    enum class Kind { Other, Camera, Drawable };
    static constexpr int NoGroup = -1;

    /// Who sees a drawable.
    struct Audience {
        Layer layer = Layer::None;
        const Camera* onlyCamera = nullptr;
        bool isOverlay = false;

        /// No camera stands for the overlay.
        bool Includes(const Camera* camera) const;
    };

    /// What the groups and hosts above an object pass down to it.
    struct Inherited {
        int group = NoGroup;
        std::optional<int> host;
    };

    struct Item {
        Drawable* drawable = nullptr;
        int group = NoGroup;
        Sorting sorting;
        Audience audience;
        bool isGroup = false;
        /// Minus its y for a group that sorts by height; else the least possible.
        float lowness = 0;
        /// A host's part of the list of guests.
        std::size_t firstGuest = 0, guestCount = 0;
    };

    /// An item's place in one view; items of one group lie together.
    struct Place {
        int group = NoGroup;
        Sorting sorting;
        float nearness = 0, lowness = 0;
        int item = 0;

        auto operator<=>(const Place&) const = default;
    };

    Kind KindOf(Component& component);
    void Collect(const SceneObject& object, Inherited inherited);
    bool IsGuest(const Drawable& drawable, const Inherited& inherited) const;
    int AddItem(Drawable& drawable, const Inherited& inherited);
    void DrawView(DrawList& list, const Camera* camera);
    void DrawGroup(DrawList& list, int group, const Material& material);

    std::unordered_map<const std::type_info*, Kind> _kinds;
    std::vector<const Camera*> _cameras;
    std::vector<Item> _items;
    std::vector<Drawable*> _guests;
    std::vector<Place> _places;
};

} // namespace engine
