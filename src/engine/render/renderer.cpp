#include "engine/render/renderer.h"

#include <atomic>
#include <mutex>
#include <numeric>
#include <span>

#include "engine/async/worker_pool.h"
#include "engine/core/context.h"
#include "engine/core/fast_cast.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/hidden_items.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"

namespace engine {

namespace {

/// One page should hold all that a screen shows, and larger screens need larger rasters.
int PageSizeFor(Vector2Int screenSize) {
    return screenSize.y <= 1400 ? 2048 : 4096;
}

/// The renderer that draws the application's frames.
AppStatic<Renderer*> current;

/// Makes the pictures side by side, on this thread and a few of the pool's; `picture(index)` is the one to make at
/// `sizes[index]`. A raster is made from the picture's text alone, and touches nothing that the frame's one thread
/// owns. A large picture is made in bands of rows, so that it does not hold up the frame on one thread while the others
/// wait.
template <class PictureOf>
void MakeBitmaps(WorkerPool& pool, std::span<const Vector2Int> sizes, PictureOf picture, std::vector<Bitmap>& bitmaps,
                 std::vector<std::exception_ptr>& failures) {
    bitmaps.assign(sizes.size(), {});
    failures.assign(sizes.size(), nullptr);
    if (sizes.empty())
        return;
    // A few threads already wait on the largest picture.
    constexpr std::size_t MostThreads = 4;
    // Below this, a band costs more to hand over than it saves.
    constexpr long long BandPixels = 64 * 1024;
    const std::size_t threadCount = std::clamp<std::size_t>(pool.MostWorkerCount() + 1, 1, MostThreads);

    struct Band {
        std::size_t picture;
        int firstRow, rows;
    };
    // The largest first, so that no thread is left with a large one at the end.
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return sizes[index].x * sizes[index].y; });
    std::vector<Band> bands;
    for (const std::size_t index : order) {
        const Vector2Int size = sizes[index];
        const long long area = static_cast<long long>(size.x) * size.y;
        const long long wanted = std::clamp<long long>(area / BandPixels, 1, static_cast<long long>(threadCount));
        const int rows = static_cast<int>((size.y + wanted - 1) / wanted);
        if (size.x < 1 || size.y < 1 || rows == size.y) {
            bands.push_back({index, 0, size.y});
            continue;
        }
        bitmaps[index] = {size, std::vector<Pixel>(static_cast<std::size_t>(area))};
        // Of equal height but the last, and none empty.
        for (int first = 0; first < size.y; first += rows)
            bands.push_back({index, first, std::min(rows, size.y - first)});
    }
    std::mutex failing;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t taken = next++; taken < bands.size(); taken = next++) {
            const Band& band = bands[taken];
            const Vector2Int size = sizes[band.picture];
            try {
                if (band.rows == size.y)
                    bitmaps[band.picture] = picture(band.picture).Rasterise(size);
                else
                    picture(band.picture)
                        .RasteriseRows(size, band.firstRow,
                                       std::span(bitmaps[band.picture].pixels)
                                           .subspan(static_cast<std::size_t>(band.firstRow) * size.x,
                                                    static_cast<std::size_t>(band.rows) * size.x));
            } catch (...) {
                const std::lock_guard lock(failing);
                if (!failures[band.picture])
                    failures[band.picture] = std::current_exception();
            }
        }
    };
    pool.Share(std::min(bands.size(), threadCount) - 1, work);
}

/// Adds what the drawables on the object, and below it, draw as they stand, for the camera that would draw them, or
/// for the screen's overlay when `camera` is null; the object's own active flag is not asked, that of those below it
/// is. Groups and hosts add nothing of their own here, and a drawable that fails to draw only wishes for less.
void AddUnshown(DrawList& list, const SceneObject& object, const Camera* camera) {
    for (const auto& component : object.ComponentList()) {
        const auto* drawable = FastCast<Drawable>(component.get());
        if (!drawable || !drawable->IsEnabled() || drawable->GetRole() != Drawable::Role::Plain)
            continue;
        const bool isSeen = camera ? !drawable->IsOverlay() &&
                                         (drawable->OnlyCamera() ? drawable->OnlyCamera() == camera
                                                                 : HasAnyFlag(camera->CullingMask(), object.GetLayer()))
                                   : drawable->IsOverlay();
        if (!isSeen)
            continue;
        list.SetTransform(object.LocalToWorld());
        try {
            // Drawing changes nothing that the game sees, and the list is only read for its wishes.
            const_cast<Drawable&>(*drawable).Draw(list, drawable->GetMaterial());
        } catch (...) {
            // What fails here fails again when it is drawn, which tells of it.
        }
        list.PopAll();
    }
    for (const auto& child : object.ChildList())
        if (child->IsActiveSelf())
            AddUnshown(list, *child, camera);
}

/// The same picture of the same sprite at the same size.
bool IsSameWish(const RasterWish& one, const RasterWish& other) {
    return one.sprite == other.sprite && one.step == other.step && one.size == other.size;
}

std::vector<Vector2Int> SizesOf(const std::vector<RasterWish>& wishes) {
    std::vector<Vector2Int> sizes;
    sizes.reserve(wishes.size());
    for (const RasterWish& wish : wishes)
        sizes.push_back(wish.size);
    return sizes;
}

} // namespace

/// Rasters that the pool's workers make while the frame goes on. The pictures are copies, so the work outlives
/// nothing that it reads; the renderer, and with it this, goes before the application's pool.
struct Renderer::Ahead {
    std::vector<RasterWish> wishes;
    std::vector<SvgPicture> pictures;
    /// For rasters that the next frame adds before it gathers its list (TakeStandIns), the sprites, which may go
    /// meanwhile, and the atlas that they were wished in.
    bool isStandIn = false;
    std::vector<Ref<const Sprite>> sprites;
    std::uint64_t generation = 0;
    std::vector<Bitmap> bitmaps;
    std::vector<std::exception_ptr> failures;
    WorkerPool::Job maker;
    /// Draws that may still take them: those made for what a frame shows are for the next one alone, and those of a
    /// picture's natural size, made as it first appears smaller, for the few frames in which it grows.
    int drawsLeft = 1;
    /// Set as it is dropped, so that work that no worker has begun is not done for nothing on this thread.
    std::atomic<bool> isDropped = false;

    Ahead() = default;
    Ahead(const Ahead&) = delete;
    Ahead& operator=(const Ahead&) = delete;
    ~Ahead() {
        isDropped = true;
        Finish();
    }

    /// Waits until they are made; if no worker has begun them yet, makes them on this thread.
    void Finish() {
        try {
            maker.Wait();
        } catch (...) {
            // Each raster's failure is kept beside it; this could only be the sharing out itself, and what was not
            // made is made again where it is needed.
        }
    }
    bool Holds(const RasterWish& wish) const {
        return std::ranges::any_of(wishes, [&](const RasterWish& other) { return IsSameWish(other, wish); });
    }
    /// The raster made for that wish, if there is one that nobody took; waits for it first.
    Bitmap* Made(const RasterWish& wish) {
        if (!Holds(wish))
            return nullptr;
        Finish();
        for (std::size_t index = 0; index < wishes.size(); ++index)
            // A picture kept for a while could in principle be another at the same address by now.
            if (index < failures.size() && IsSameWish(wishes[index], wish) && !failures[index] &&
                !bitmaps[index].pixels.empty() && pictures[index].IsSameAs(wish.sprite->Picture()))
                return &bitmaps[index];
        return nullptr;
    }
    /// Whether every raster is taken, or failed.
    bool IsSpent() const {
        return maker.IsDone() &&
               std::ranges::all_of(bitmaps, [](const Bitmap& bitmap) { return bitmap.pixels.empty(); });
    }
};

Renderer::Renderer(RenderThread& thread)
    : _thread(thread), _device(thread.Call([] { return std::make_unique<GraphicsDevice>(); })) {
    for (DrawList& list : _lists)
        list.SetStandIns([this](const RasterWish& wish) { return IsAhead(wish); });
    *current = this;
}

Renderer::~Renderer() {
    // The makers and the drawing are waited for before anything else of the renderer goes.
    _ahead.clear();
    _shownNext.clear();
    try {
        _thread.Finish();
    } catch (const std::exception& failure) {
        LogError("The last frame was not drawn: {}", failure.what());
    }
    try {
        _thread.Call([this] { _device.reset(); });
    } catch (...) {
        // Deleting GL objects throws nothing; they go with the context in any case.
    }
    if (Context::Exists() && *current == this)
        *current = nullptr;
}

namespace {

/// Gives the renderer that draws the frames, if there is one, a head start: what fails here fails again in the Draw,
/// which tells of it.
template <class Start>
void StartOnCurrent(Start start) {
    Renderer* renderer = *current;
    if (!renderer)
        return;
    try {
        start(*renderer);
    } catch (...) {
        // Only a head start.
    }
}

} // namespace

void StartRastersAhead() {
    StartOnCurrent([](Renderer& renderer) { renderer.StartRasters(); });
}

void StartRastersForNextFrameOf(std::span<const SceneObject* const> objects) {
    StartOnCurrent([&](Renderer& renderer) { renderer.StartRastersForNextFrameOf(objects); });
}

void StartRasterAhead(const Sprite& sprite) {
    StartOnCurrent([&](Renderer& renderer) { renderer.StartRaster(sprite); });
}

void Renderer::StartRaster(const Sprite& sprite) {
    const Vector2Int size = Screen::Size();
    TidyAtlas(size);
    const std::optional<RasterWish> wish = sprite.NaturalWish(_atlas, size);
    if (wish && !IsAhead(*wish))
        StartAhead({*wish}, LoadedAheadDraws);
}

void Renderer::StartRasters() {
    const Vector2Int size = Screen::Size();
    TidyAtlas(size);
    DrawList& list = _lists[_nextList];
    list.Begin(size);
    list.SetDefersRasters(true);
    _queue.BuildAside(list);
    list.SetDefersRasters(false);
    std::vector<RasterWish> wishes = list.TakeWishes();
    // The frame takes these as it finds them: none stands in for another.
    std::ranges::copy(list.TakeStandInWishes(), std::back_inserter(wishes));
    // What an earlier call has in hand is not made twice.
    std::erase_if(wishes, [&](const RasterWish& wish) { return IsAhead(wish); });
    StartAhead(std::move(wishes), 1);
}

void Renderer::StartRastersForNextFrameOf(std::span<const SceneObject* const> objects) {
    // What an earlier frame asked for, with no Draw since, is shown by now, or not soon.
    if (std::exchange(_shownNextFrame, Time::Frame()) != Time::Frame())
        _shownNext.clear();
    for (const SceneObject* object : objects)
        _shownNext.emplace_back(const_cast<SceneObject*>(object));
}

std::vector<RasterWish> Renderer::WishesOf(std::span<const Ref<SceneObject>> objects, Vector2Int screenSize) {
    std::vector<RasterWish> wishes;
    if (std::ranges::none_of(objects, [](const Ref<SceneObject>& object) { return static_cast<bool>(object); }))
        return wishes;
    if (!_wishList)
        _wishList = std::make_unique<DrawList>(_atlas);
    DrawList& list = *_wishList;
    list.Begin(screenSize);
    list.SetDefersRasters(true);
    std::vector<Ref<Camera>> cameras = Service<Scenes>().FindComponents<Camera>();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->IsEnabled(); });
    for (const Ref<Camera>& camera : cameras) {
        list.SetView(camera->WorldToClip());
        for (const Ref<SceneObject>& object : objects)
            if (object)
                AddUnshown(list, *object, camera.Get());
    }
    list.SetScreenView();
    for (const Ref<SceneObject>& object : objects)
        if (object)
            AddUnshown(list, *object, nullptr);
    list.SetDefersRasters(false);
    for (const RasterWish& wish : list.TakeWishes())
        if (!IsAhead(wish) &&
            std::ranges::none_of(wishes, [&](const RasterWish& other) { return IsSameWish(other, wish); }))
            wishes.push_back(wish);
    return wishes;
}

void Renderer::StartShownNext(Vector2Int screenSize) {
    const std::vector<Ref<SceneObject>> objects = std::exchange(_shownNext, {});
    if (_shownNextFrame != Time::Frame())
        return;
    try {
        StartAhead(WishesOf(objects, screenSize), 1);
    } catch (...) {
        // Only a head start: the next frame makes what is missing.
    }
}

void Renderer::StartAhead(std::vector<RasterWish> wishes, int draws, bool isStandIn) {
    if (wishes.empty())
        return;
    auto ahead = std::make_unique<Ahead>();
    ahead->wishes = std::move(wishes);
    ahead->drawsLeft = draws;
    ahead->isStandIn = isStandIn;
    ahead->generation = _atlas.Generation();
    for (const RasterWish& wish : ahead->wishes) {
        ahead->pictures.push_back(wish.sprite->Picture());
        if (isStandIn)
            ahead->sprites.emplace_back(wish.sprite);
    }
    WorkerPool& pool = Service<WorkerPool>();
    ahead->maker = pool.Post([made = ahead.get(), &pool] {
        if (made->isDropped)
            return;
        MakeBitmaps(
            pool, SizesOf(made->wishes),
            [made](std::size_t index) -> const SvgPicture& { return made->pictures[index]; }, made->bitmaps,
            made->failures);
    });
    _ahead.push_back(std::move(ahead));
}

bool Renderer::IsAhead(const RasterWish& wish) const {
    return std::ranges::any_of(_ahead, [&](const std::unique_ptr<Ahead>& ahead) { return ahead->Holds(wish); });
}

Bitmap* Renderer::MadeAhead(const RasterWish& wish, bool isWaited) {
    for (const std::unique_ptr<Ahead>& ahead : _ahead)
        if (isWaited || ahead->maker.IsDone())
            if (Bitmap* made = ahead->Made(wish))
                return made;
    return nullptr;
}

void Renderer::MakeRasters(const std::vector<RasterWish>& wishes) {
    // Adds them in the order in which they were wished, so that the atlas is laid out as if each had been made where
    // it was drawn.
    std::vector<Bitmap> bitmaps(wishes.size());
    const auto take = [&](std::size_t index, Bitmap& made) {
        bitmaps[index] = std::move(made);
        made = {};
        ++_rastersTakenAhead;
    };
    // Those made ahead that are ready, up to the first that is not, go into the atlas at once, and the render thread
    // copies them to its pages while this thread waits for the rest or makes them.
    std::size_t ready = 0;
    for (; ready < wishes.size(); ++ready) {
        Bitmap* made = MadeAhead(wishes[ready], false);
        if (!made)
            break;
        take(ready, *made);
    }
    if (ready > 0) {
        for (std::size_t wish = 0; wish < ready; ++wish)
            wishes[wish].sprite->AddRaster(_atlas, wishes[wish], std::move(bitmaps[wish]));
        UploadAhead();
    }
    std::vector<std::size_t> left;
    for (std::size_t index = ready; index < wishes.size(); ++index) {
        if (Bitmap* made = MadeAhead(wishes[index], true))
            take(index, *made);
        else
            left.push_back(index);
    }
    std::vector<Vector2Int> sizes;
    for (const std::size_t index : left)
        sizes.push_back(wishes[index].size);
    std::vector<Bitmap> madeNow;
    std::vector<std::exception_ptr> failuresNow;
    MakeBitmaps(
        Service<WorkerPool>(), sizes,
        [&](std::size_t index) -> const SvgPicture& { return wishes[left[index]].sprite->Picture(); }, madeNow,
        failuresNow);
    std::vector<std::exception_ptr> failures(wishes.size());
    for (std::size_t index = 0; index < left.size(); ++index) {
        bitmaps[left[index]] = std::move(madeNow[index]);
        failures[left[index]] = failuresNow[index];
    }
    for (std::size_t wish = ready; wish < wishes.size(); ++wish) {
        if (failures[wish])
            std::rethrow_exception(failures[wish]);
        // The atlas keeps the raster itself until its upload.
        wishes[wish].sprite->AddRaster(_atlas, wishes[wish], std::move(bitmaps[wish]));
    }
    _rastersMade += static_cast<int>(wishes.size());
    // A picture that appears small, as one that falls or pops in, mostly grows to its natural size within a few
    // frames; that raster is made on the pool now, after this frame's, and the frame in which it grows takes it. It
    // enters the atlas only if it is drawn.
    std::vector<RasterWish> grown;
    for (const RasterWish& wish : wishes)
        if (const std::optional<RasterWish> natural = wish.sprite->GrownWish(_atlas, _atlasScreenSize, wish);
            natural && !IsAhead(*natural) &&
            std::ranges::none_of(grown, [&](const RasterWish& other) { return IsSameWish(other, *natural); }))
            grown.push_back(*natural);
    StartAhead(std::move(grown), GrownRasterDraws);
}

void Renderer::UploadAhead() {
    // Only onto pages that the render thread already has: a frame whose pictures spill onto a new one starts the
    // atlas afresh, and the page would be made for nothing.
    if (!_atlas.HasUploads() || _atlas.PageSize() != _postedPageSize || _atlas.PageCount() > _postedPageCount)
        return;
    // Behind the drawing in flight, which has copied its own; the next drawing copies what is added after these.
    auto update = std::make_shared<AtlasUpdate>(
        AtlasUpdate{.pageSize = _atlas.PageSize(), .pageCount = _postedPageCount, .uploads = _atlas.TakeUploads()});
    ++_uploadsPosted;
    _thread.Post([this, update] {
        _device->UpdateAtlas(*update);
        ++_uploadsCopied;
    });
}

bool Renderer::TakeStandIns() {
    bool changesLookups = false;
    std::exception_ptr failure;
    for (const std::unique_ptr<Ahead>& ahead : _ahead) {
        // Those of an atlas that started afresh are for pictures that it no longer holds.
        if (!ahead->isStandIn || ahead->generation != _atlas.Generation())
            continue;
        ahead->Finish();
        // A job that failed as a whole made none of them, and the frame wishes for them again.
        const std::size_t made = std::min(ahead->bitmaps.size(), ahead->failures.size());
        for (std::size_t index = 0; index < made; ++index) {
            const Sprite* sprite = ahead->sprites[index].Get();
            Bitmap& bitmap = ahead->bitmaps[index];
            if (sprite && ahead->failures[index] && !failure)
                failure = ahead->failures[index];
            if (!sprite || ahead->failures[index] || bitmap.pixels.empty() ||
                !ahead->pictures[index].IsSameAs(sprite->Picture()))
                continue;
            const RasterWish& wish = ahead->wishes[index];
            changesLookups = changesLookups || sprite->WouldChangeLookups(_atlas, wish.step);
            sprite->AddRaster(_atlas, wish, std::exchange(bitmap, {}));
            ++_rastersMade;
            ++_rastersTakenAhead;
        }
    }
    std::erase_if(_ahead, [](const std::unique_ptr<Ahead>& ahead) { return ahead->isStandIn; });
    // A picture that cannot be made at its size is told of as one made in its frame is; what was made is kept.
    if (failure)
        std::rethrow_exception(failure);
    return changesLookups;
}

void Renderer::StartStandIns(std::vector<RasterWish> wishes) {
    // The next frame takes them before it gathers, and the Draw that started them counts as one of theirs.
    std::erase_if(wishes, [&](const RasterWish& wish) { return IsAhead(wish); });
    StartAhead(std::move(wishes), 2, true);
}

Color Renderer::Gather(Vector2Int screenSize, const DrawList* last) {
    // A picture that was added since the last list may be drawn in place of one that it drew.
    const bool hadUploads = _atlas.HasUploads();
    const bool mayCopy = !TakeStandIns() && !hadUploads;
    DrawList& list = _lists[_nextList];
    list.Begin(screenSize);
    list.SetDefersRasters(true);
    Color background = _queue.Build(list, mayCopy ? last : nullptr);
    list.SetDefersRasters(false);
    const std::vector<RasterWish> wishes = list.TakeWishes();
    std::vector<RasterWish> standIns = list.TakeStandInWishes();
    if (wishes.empty()) {
        StartStandIns(std::move(standIns));
        return background;
    }
    // What did not wish is copied from the list just gathered into the one aside, which becomes the frame's, unless a
    // new raster could be found by a lookup that another served: then every drawable draws again.
    const bool keepsRecords = std::ranges::none_of(
        wishes, [&](const RasterWish& wish) { return wish.sprite->WouldChangeLookups(_atlas, wish.step); });
    MakeRasters(wishes);
    if (!keepsRecords) {
        list.Begin(screenSize);
        background = _queue.Build(list);
    } else {
        DrawList& again = _lists[_asideList];
        again.Begin(screenSize);
        std::swap(_nextList, _asideList);
        background = _queue.Build(again, &list);
    }
    // The gathering again found the same stand-ins: their rasters are started once it is done, so that none of them
    // is in hand while it looks.
    StartStandIns(std::move(standIns));
    return background;
}

void Renderer::Draw(Vector2Int origin, bool isForced) {
    _rastersMade = _rastersTakenAhead = 0;
    const Vector2Int size = Screen::Size();
    TidyAtlas(size);
    // The lists in flight are the render thread's, so the next is gathered in the third while they are drawn.
    const int pages = _atlas.PageCount();
    // The list in flight keeps its record until the drawing is waited for.
    Color background = Gather(size, &_lists[_shownList]);
    // A frame whose new pictures spill onto another page starts the atlas afresh at once, and is gathered again:
    // the pages of screens that are gone are never kept beside the new one, not even for a frame. Only a screen that
    // needs more than a page by itself has several.
    if (_atlas.PageCount() > pages && _neededPages != 0) {
        StartAtlasAfresh(size);
        background = Gather(size, nullptr);
    }
    DrawList& list = _lists[_nextList];
    WaitForDrawing();
    // The list is made in the memory of the one that was shown before the shown one, which nothing reads any more,
    // and the frame's thread gives it the room that it needs: what the render thread made would lie in its own heap,
    // among the rasters, and what they free would go back to the system less often. The frame after this one is
    // recorded in the memory of the shown list's record, which is made. So two lists' worth of each is kept, not three,
    // beside the record of the list aside.
    DrawList& spent = _lists[SpentList()];
    list.TakeMadeMemory(spent);
    list.ReserveMade();
    spent.TakeRecordMemory(_lists[_shownList]);
    _job.list = &list;
    _job.shown = &_lists[_shownList];
    _job.picture = {background, size, origin, _atlas.Generation(), _atlas.PageCount()};
    _job.isForced = isForced;
    _job.atlas.pageSize = _postedPageSize = _atlas.PageSize();
    _job.atlas.pageCount = _postedPageCount = _atlas.PageCount();
    // Taking the list makes a new one, which allocates, and most frames have nothing to copy.
    if (_atlas.HasUploads()) {
        _job.atlas.uploads = _atlas.TakeUploads();
        ++_uploadsPosted;
    }
    // Whether anything changed is for the render thread to find, and a frame in which nothing did draws nothing there.
    _thread.Post([this] { DrawJob(); });
    // Also when nothing showed of what changed, the new list describes the picture that is shown.
    _nextList = SpentList();
    _shownList = static_cast<std::size_t>(&list - _lists.data());
    // The next frame copies from this list alone.
    _atlas.KeepLookupsFrom(list.LookupRound());
    if (_neededPages == 0)
        _neededPages = _atlas.PageCount();
    // What the frame did not take was made for sizes that it does not show; those of pictures that may still grow are
    // kept for a few frames more.
    std::erase_if(_ahead,
                  [](const std::unique_ptr<Ahead>& ahead) { return --ahead->drawsLeft <= 0 || ahead->IsSpent(); });
    // While the render thread draws, with the frame's own rasters made: the pool makes them meanwhile.
    if (!_shownNext.empty())
        StartShownNext(size);
}

void Renderer::FindChanges() {
    // A screen on which nothing moves costs the gathering of its list, and no drawing; one on which a few things move
    // costs the drawing of the boxes around them. What changes how everything is seen draws the whole screen.
    DrawList& list = *_job.list;
    const DrawList& shown = *_job.shown;
    const Vector2Int size = _job.picture.size;
    // The frame's thread recorded what its drawables added; the packed vertices are made here. What a cover over the
    // whole screen hides need not be drawn, nor compared with what the picture holds.
    list.SetSnapStep(_device->SnapStep());
    list.Expand();
    list.DropFirstItems(HiddenItemCount(list.Items(), size));
    _changes.Begin(size);
    if (_job.picture != _shown || !list.HasSameViews(shown))
        _changes.AddWhole();
    else
        list.AddChanges(shown, _changes);
    _changes.Finish();
    list.KeepUnseenChanges(shown, _changes);
    _shown = _job.picture;
    // Room for the most boxes there can be, once, so that a frame with more than the last allocates nothing.
    _drawnBoxes.reserve(DirtyRegion::MostBoxes);
    _hasNewPicture = _job.isForced || !_changes.IsEmpty();
    ChooseStraight(_changes, _job.picture.origin);
    if (_hasNewPicture && _isStraight) {
        // The window's buffer holds no known picture, so all of it is drawn.
        _drawnBoxes.assign(1, PixelBox::Whole(size));
        _isKeptStale = true;
    } else {
        if (_hasNewPicture && _isKeptStale) {
            _changes.Begin(size);
            _changes.AddWhole();
        }
        _drawnBoxes.assign(_changes.Boxes().begin(), _changes.Boxes().end());
        if (!_changes.IsEmpty())
            _isKeptStale = false;
    }
}

void Renderer::DrawJob() {
    try {
        FindChanges();
        // The atlas's new pictures are copied also for a frame that shows none of them, so that none is lost.
        const bool hasUploads = !_job.atlas.uploads.empty();
        _device->UpdateAtlas(_job.atlas);
        if (hasUploads)
            ++_uploadsCopied;
        if (!_hasNewPicture)
            return;
        _device->SetLeavesOutHidden(_leavesOutHidden);
        const DrawList& list = *_job.list;
        const Color background = _job.picture.background;
        if (_isStraight) {
            _drawCalls = _device->DrawStraight(list, background, _job.picture.origin);
            _sentItems = _device->SentItems();
        } else {
            if (!_changes.IsEmpty()) {
                _drawCalls = _device->Draw(list, background, _changes);
                _sentItems = _device->SentItems();
            }
            _device->Show(_job.picture.origin);
        }
        // The frame is drawn when the job ends, so that whoever waits for it waits for all of its drawing, and the
        // driver keeps no frame queued behind it.
        _device->Finish();
    } catch (...) {
        _isDrawingLost = true;
        throw;
    }
}

void Renderer::WaitForDrawing() {
    // Whichever wait heard of it, a failed drawing leaves the picture in the buffer unknown.
    const auto forgetLost = [this] {
        if (std::exchange(_isDrawingLost, false)) {
            _shown.reset();
            _isKeptStale = true;
        }
        // A copy that failed, or was skipped behind a failure, leaves the pages without pictures that the atlas
        // holds: they are all made again.
        if (_uploadsCopied != _uploadsPosted) {
            _uploadsCopied = _uploadsPosted;
            StartAtlasAfresh(_atlasScreenSize);
        }
    };
    try {
        _thread.Finish();
    } catch (...) {
        forgetLost();
        throw;
    }
    forgetLost();
}

bool Renderer::HasNewPicture() const {
    _thread.Finish();
    return _hasNewPicture;
}

bool Renderer::IsStraight() const {
    _thread.Finish();
    return _isStraight;
}

std::span<const PixelBox> Renderer::DrawnBoxes() const {
    _thread.Finish();
    return _drawnBoxes;
}

void Renderer::ForgetPicture() {
    WaitForDrawing();
    _shown.reset();
}

Bitmap Renderer::ReadPixels(Vector2Int size) const {
    return _thread.Call([this, size] { return _device->ReadPixels(size); });
}

int Renderer::DrawCalls() const {
    _thread.Finish();
    return _drawCalls;
}

int Renderer::SentItems() const {
    _thread.Finish();
    return _sentItems;
}

void Renderer::SetStraightFrames(const StraightFrames& straight) {
    WaitForDrawing();
    _straight = straight;
    _isStraight = false;
    _busyFrames = _quietFrames = 0;
}

void Renderer::SetLeavesOutHidden(bool leavesOut) {
    WaitForDrawing();
    _leavesOutHidden = leavesOut;
}

void Renderer::ChooseStraight(const DirtyRegion& changes, Vector2Int origin) {
    long long changed = 0;
    for (const PixelBox& box : changes.Boxes())
        changed += box.Area();
    const long long screen = std::max(PixelBox::Whole(changes.ScreenSize()).Area(), 1LL);
    if (static_cast<double>(changed) > _straight.busyShare * static_cast<double>(screen)) {
        ++_busyFrames;
        _quietFrames = 0;
    } else {
        ++_quietFrames;
        _busyFrames = 0;
    }
    // A frame that draws nothing changes nothing on the window, so the choice waits for one that draws.
    if (changes.IsEmpty())
        return;
    // Drawn at an offset into a larger buffer, a picture's edges can round to other pixels than in the kept picture,
    // and frames would differ by where they were drawn; a window with margins is always drawn through the kept one.
    if (origin != Vector2Int() || !_device->CanDrawStraight())
        _isStraight = false;
    else if (!_isStraight && _busyFrames >= _straight.busyFrames)
        _isStraight = true;
    else if (_isStraight && _quietFrames >= _straight.quietFrames)
        _isStraight = false;
}

void Renderer::TidyAtlas(Vector2Int screenSize) {
    // Pictures are never removed one by one. When they spill onto a new page, most belong to screens that are gone, and
    // mixing pages costs draw calls, so the atlas starts afresh.
    if (screenSize == _atlasScreenSize && _atlas.PageCount() <= _neededPages)
        return;
    StartAtlasAfresh(screenSize);
}

void Renderer::StartAtlasAfresh(Vector2Int screenSize) {
    _atlas.Reset(std::min(PageSizeFor(screenSize), _device->MaxTextureSize()));
    _atlasScreenSize = screenSize;
    _neededPages = 0;
}

} // namespace engine
