// Finds the cameras and drawables of the active scene objects and puts them into a draw list in their order. It makes
// no GL call, and allocates nothing once it has seen a scene. What it finds is kept from frame to frame and gathered
// again only after the scene was rearranged (Scenes::Arrangement); each frame only places the kept items anew, since
// they may have moved, and sorts them only when their order changed.
#pragma once

#include <cstdint>
#include <optional>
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
        /// The drawable's, which stays while the arrangement does.
        const SceneObject* object = nullptr;
        int group = NoGroup;
        Sorting sorting;
        Audience audience;
        bool isGroup = false;
        bool sortsByHeight = false;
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
    void Gather();
    void Collect(const SceneObject& object, Inherited inherited);
    bool IsGuest(const Drawable& drawable, const Inherited& inherited) const;
    int AddItem(Drawable& drawable, const Inherited& inherited);
    void DrawView(DrawList& list, const Camera* camera);
    /// Sorts the places of a view that were sorted in the last frame.
    static void SortAgain(std::vector<Place>& places);
    /// Minus its y for a group that sorts by height; else the least possible.
    static float LownessOf(const Item& item);
    void DrawGroup(DrawList& list, int group, const Material& material);

    std::unordered_map<const std::type_info*, Kind> _kinds;
    std::vector<const Camera*> _cameras;
    std::vector<Item> _items;
    /// Whether any of the items sorts by height.
    bool _sortsByHeight = false;
    std::vector<Drawable*> _guests;
    /// The items that each camera sees, no camera standing for the overlay, sorted as in the last frame.
    struct View {
        const Camera* camera = nullptr;
        /// False for a view kept only for its memory.
        bool isFilled = false;
        std::vector<Place> places;
    };
    std::vector<View> _views;
    /// The items of which view `_places` holds.
    const std::vector<Place>* _places = nullptr;
    std::optional<std::uint64_t> _gatheredArrangement;
};

} // namespace engine
