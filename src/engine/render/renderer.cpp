#include "engine/render/renderer.h"

#include <atomic>
#include <numeric>
#include <thread>

#include "engine/core/fast_cast.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"

namespace engine {

namespace {

/// One page should hold all that a screen shows, and larger screens need larger rasters.
int PageSizeFor(Vector2Int screenSize) {
    return screenSize.y <= 1400 ? 2048 : 4096;
}

/// Makes the wished rasters side by side, on a few threads, and adds them to the atlas in the order
/// in which they were wished, so that the atlas is laid out as if each had been made where it was drawn. A raster is
/// made from the picture's text alone, and touches nothing that the frame's one thread owns.
void MakeRasters(const std::vector<RasterWish>& wishes, TextureAtlas& atlas) {
    std::vector<Bitmap> bitmaps(wishes.size());
    std::vector<std::exception_ptr> failures(wishes.size());
    // The largest first, so that no thread is left with a large one at the end.
    std::vector<std::size_t> order(wishes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(),
                             [&](std::size_t wish) { return wishes[wish].size.x * wishes[wish].size.y; });
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t taken = next++; taken < order.size(); taken = next++) {
            const std::size_t wish = order[taken];
            try {
                bitmaps[wish] = wishes[wish].sprite->Rasterise(wishes[wish].size);
            } catch (...) {
                failures[wish] = std::current_exception();
            }
        }
    };
    // A few threads already wait on the largest picture; each thread more keeps a heap of its own.
    constexpr std::size_t MostThreads = 4;
    const std::size_t helpers =
        std::min({wishes.size(), MostThreads, std::size_t{std::max(std::thread::hardware_concurrency(), 1u)}}) - 1;
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    for (std::size_t helper = 0; helper < helpers; ++helper)
        threads.emplace_back([&] {
            IsWorkerThread = true;
            work();
        });
    work();
    threads.clear();

    for (std::size_t wish = 0; wish < wishes.size(); ++wish) {
        if (failures[wish])
            std::rethrow_exception(failures[wish]);
        wishes[wish].sprite->AddRaster(atlas, wishes[wish], bitmaps[wish]);
        // The atlas keeps a copy with its edges until the upload, so the two need not all be kept at once.
        bitmaps[wish] = {};
    }
}

} // namespace

Color Renderer::Gather(DrawList& list, Vector2Int screenSize) {
    list.Begin(screenSize);
    list.SetDefersRasters(true);
    Color background = _queue.Build(list);
    list.SetDefersRasters(false);
    const std::vector<RasterWish> wishes = list.TakeWishes();
    if (wishes.empty())
        return background;
    MakeRasters(wishes, _atlas);
    list.Begin(screenSize);
    return _queue.Build(list);
}

void Renderer::Draw(Vector2Int origin, bool isForced) {
    const Vector2Int size = Screen::Size();
    TidyAtlas(size);
    const std::size_t next = 1 - _shownList;
    DrawList& list = _lists[next];
    const int pages = _atlas.PageCount();
    Color background = Gather(list, size);
    // A frame whose new pictures spill onto another page starts the atlas afresh at once, and is gathered again:
    // the pages of screens that are gone are never kept beside the new one, not even for a frame. Only a screen that
    // needs more than a page by itself has several.
    if (_atlas.PageCount() > pages && _neededPages != 0) {
        StartAtlasAfresh(size);
        background = Gather(list, size);
    }
    // A screen on which nothing moves costs the gathering of its list, and no drawing; one on which a few things move
    // costs the drawing of the boxes around them. What changes how everything is seen draws the whole screen.
    const Picture picture{background, size, origin, _atlas.Generation(), _atlas.PageCount()};
    const DrawList& shown = _lists[_shownList];
    _changes.Begin(size);
    if (picture != _shown || !list.HasSameViews(shown))
        _changes.AddWhole();
    else
        list.AddChanges(shown, _changes);
    _changes.Finish();
    list.KeepUnseenChanges(shown, _changes);
    // Room for the most boxes there can be, once, so that a frame with more than the last allocates nothing.
    _drawnBoxes.reserve(DirtyRegion::MostBoxes);
    _drawnBoxes.assign(_changes.Boxes().begin(), _changes.Boxes().end());
    _hasNewPicture = isForced || !_changes.IsEmpty();
    if (!_changes.IsEmpty()) {
        _drawCalls = _device.Draw(list, background, _changes);
        _sentItems = _device.SentItems();
    }
    // Also when nothing showed of what changed, the new list describes the picture that is kept.
    _shown = picture;
    _shownList = next;
    if (_hasNewPicture)
        _device.Show(origin);
    if (_neededPages == 0)
        _neededPages = _atlas.PageCount();
}

void Renderer::TidyAtlas(Vector2Int screenSize) {
    // Pictures are never removed one by one. When they spill onto a new page, most belong to screens that are gone, and
    // mixing pages costs draw calls, so the atlas starts afresh.
    if (screenSize == _atlasScreenSize && _atlas.PageCount() <= _neededPages)
        return;
    StartAtlasAfresh(screenSize);
}

void Renderer::StartAtlasAfresh(Vector2Int screenSize) {
    _atlas.Reset(std::min(PageSizeFor(screenSize), _device.MaxTextureSize()));
    _atlasScreenSize = screenSize;
    _neededPages = 0;
}

} // namespace engine
