// Finds the cameras and drawables of the active scene objects and puts them into a draw list in their order. It makes
// no GL call, and allocates nothing once it has seen a scene. What it finds is kept from frame to frame and gathered
// again only after the scene was rearranged (Scenes::Arrangement); each frame only places the kept items anew, since
// they may have moved, and sorts them only when their order changed. A drawable that says it may be kept, and whose
// objects noted no change since it was recorded (DrawMarks), is not asked to draw again: what it added to the last
// frame's list is copied from there.
#pragma once

#include <cstdint>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace engine {

class DrawQueue {
public:
    /// Adds the whole frame to the list. Returns the background colour that belongs under it. `last` is the list of
    /// the last frame, whose record stays as it is meanwhile: what is as it was there may be copied from it.
    Color Build(DrawList& list, const DrawList* last = nullptr);
    /// The same afresh, for a list that is not drawn: it has every drawable draw, and leaves what the next Build may
    /// copy from the last frame as it was.
    Color BuildAside(DrawList& list);
    /// How many drawables the last Build copied from the last frame.
    int CopiedCount() const { return _copiedCount; }

    /// While set, each record that would be copied is also made afresh, and a difference is logged as an error.
    static void SetChecksKeptRecords(bool checks);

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
        /// Neither a group nor a host: what it draws is its own alone.
        bool isPlain = false;
        bool sortsByHeight = false;
        /// Whether what it draws may be copied from the last frame while its objects note no change.
        bool keepsRecord = false;
        /// The objects whose changes it draws: its own and, for a host, those below (DrawMarks).
        std::int32_t slot = 0, slotEnd = 0;
        /// A host's part of the list of guests.
        std::size_t firstGuest = 0, guestCount = 0;
        /// For a host: what the walk found below it, the objects in their order and depth and the guests, which its
        /// drawing depends on beside what they note. Alike in two walks only when the two found the same.
        std::uint64_t shape = 0;
    };

    /// An item's place in one view; items of one group lie together.
    struct Place {
        int group = NoGroup;
        Sorting sorting;
        float nearness = 0, lowness = 0;
        int item = 0;

        auto operator<=>(const Place&) const = default;
    };

    /// The component keeps the answer, one more than the kind, since its class is read where it lies; the walk reads
    /// it there, and looks the class up only the first time.
    Kind KindOf(Component& component) {
        const std::uint8_t kept = component.DrawnKind();
        return kept != 0 ? static_cast<Kind>(kept - 1) : FindKind(component);
    }
    Kind FindKind(Component& component);
    void Gather();
    /// `depth` is the object's below the walk's roots.
    void Collect(const SceneObject& object, Inherited inherited, std::uint32_t depth);
    /// Adds what the walk found to the shape of the host that it lies below.
    void AddToShape(const Inherited& inherited, std::uint64_t found);
    bool IsGuest(const Drawable& drawable, const Inherited& inherited) const;
    /// Adds the drawable, whose role the caller has asked already.
    int AddItem(Drawable& drawable, Drawable::Role role, const Inherited& inherited);
    void DrawView(DrawList& list, const Camera* camera);
    /// Sorts the places of a view that were sorted in the last frame.
    static void SortAgain(std::vector<Place>& places);
    /// Whether an item has a place in the view of that camera.
    static bool IsSeen(const Item& item, const Camera* camera) {
        return item.isGroup || item.audience.Includes(camera);
    }
    struct Order;
    /// Fills a view that the gathering emptied, in its order before it, and sorts it.
    void PlaceAsBefore(std::vector<Place>& places, const Order& before, const Camera* camera, const Vector3& forward);
    /// Minus its y for a group that sorts by height; else the least possible.
    static float LownessOf(const Item& item);
    /// `groupStamp` is the latest stamp of the group and of those that hold it, which shade what it holds.
    void DrawGroup(DrawList& list, int group, const Material& material, std::uint64_t groupStamp);
    /// What an item added to a list, for the next frame to copy.
    struct Kept {
        DrawList::RecordMark begin, end;
        /// The clock of DrawMarks as it was recorded.
        std::uint64_t recordedAt = 0;
        /// The list that holds it; 0 for none.
        std::uint64_t list = 0;
    };
    /// Whether a record of the item from that time still tells what it draws.
    bool IsUnchanged(const Item& item, std::uint64_t since) const;
    /// The latest stamp of the objects that the item draws, not counting its groups.
    static std::uint64_t OwnStamp(const Item& item);
    /// For an item of the group whose stamp is `groupStamp` (DrawGroup).
    bool CanCopy(const Item& item, const Kept& kept, std::uint64_t groupStamp) const;
    /// Has the drawable add its shapes.
    void DrawAfresh(DrawList& list, const Item& item, const Material& material, Kept& kept);
    /// Copies the records of the items that wait to be copied, all at once.
    void CopyWaiting(DrawList& list);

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
        /// For a view that is not filled: its records were carried over the last gathering, for its camera.
        bool hasCarried = false;
        std::vector<Place> places;
        /// Where the places of each group begin and end, by the group's item and one more, NoGroup first. Sorting
        /// moves places only within their group, so this changes only as the view is filled.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> groupPlaces;
        /// By item.
        std::vector<Kept> kept;
        /// When the places were last measured, and the camera's forward then.
        std::uint64_t measuredAt = 0;
        Vector3 forward;
    };
    std::vector<View> _views;
    /// A record that stays true across a gathering of the scene: a drawable that draws alone, or a host that finds
    /// the same below it, and whose objects and groups noted no change since it was recorded.
    struct Carried {
        const Camera* camera = nullptr;
        /// The item before the gathering.
        int item = 0;
        /// Its groups before the gathering, from the nearest out, in _carriedGroups.
        std::uint32_t firstGroup = 0, groupCount = 0;
        /// For a host, what it found below it (Item::shape).
        std::uint64_t shape = 0;
        Kept kept;
    };
    /// Before a gathering, keeps the records that stay true; after it, gives them to the views that will draw them.
    void CarryRecords();
    void PlaceCarried();
    std::vector<Carried> _carried;
    std::vector<int> _carriedGroups;
    /// What each item before the last gathering is in it, -1 for what it did not find again (Drawable::DrawnPlace).
    std::vector<int> _itemAfter;
    /// The order of each view before the last gathering, by the items before it: a view that is filled again starts
    /// from there, so that sorting it has little to do.
    struct Order {
        /// An item before the gathering, and where it stood then.
        struct Entry {
            int item = 0;
            /// Whether its object noted no change since it was measured, so that it stands there still.
            bool isStill = false;
            bool sortedByHeight = false;
            float nearness = 0, lowness = 0;
        };
        const Camera* camera = nullptr;
        /// Not yet taken up by its view since the gathering.
        bool isFresh = false;
        /// The camera's forward as the view was measured.
        Vector3 forward;
        std::vector<Entry> items;
    };
    std::vector<Order> _orders;
    /// For PlaceAsBefore.
    std::vector<std::uint8_t> _isPlaced;
    std::vector<Place> _newPlaces, _mergedPlaces;
    /// The items of which view `_places` holds, where its groups lie, and their records.
    const std::vector<Place>* _places = nullptr;
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>* _groupPlaces = nullptr;
    std::vector<Kept>* _kept = nullptr;
    /// The last frame's list, while the view's records may be copied from it.
    const DrawList* _from = nullptr;
    /// Items whose records are to be copied, which lie one after another in the last frame's list as they are drawn
    /// one after another now, and where in it they begin and end.
    std::vector<int> _waiting;
    DrawList::RecordMark _waitingBegin, _waitingEnd;
    std::optional<std::uint64_t> _gatheredArrangement;
    /// The numbering of DrawMarks that the last walk gave the objects, and how many it numbered.
    std::uint32_t _numbering = 0;
    /// While gathering, the numbering of the gathering before, if its items can be found again; else 0.
    std::uint32_t _numberingBefore = 0;
    std::int32_t _slotCount = 0;
    bool _isAside = false;
    int _copiedCount = 0;
};

} // namespace engine
