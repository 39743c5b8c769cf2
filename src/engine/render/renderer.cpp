#include "engine/render/renderer.h"

#include "engine/platform/screen.h"

namespace engine {

namespace {

/// One page should hold all that a screen shows, and larger screens need larger rasters.
int PageSizeFor(Vector2Int screenSize) {
    return screenSize.y <= 1400 ? 2048 : 4096;
}

} // namespace

void Renderer::Draw(Vector2Int origin, bool isForced) {
    const Vector2Int size = Screen::Size();
    TidyAtlas(size);
    const std::size_t next = 1 - _shownList;
    DrawList& list = _lists[next];
    const int pages = _atlas.PageCount();
    list.Begin(size);
    Color background = _queue.Build(list);
    // A frame whose new pictures spill onto another page starts the atlas afresh at once, and is gathered again:
    // the pages of screens that are gone are never kept beside the new one, not even for a frame. Only a screen that
    // needs more than a page by itself has several.
    if (_atlas.PageCount() > pages && _neededPages != 0) {
        StartAtlasAfresh(size);
        list.Begin(size);
        background = _queue.Build(list);
    }
    // A screen on which nothing moves costs the gathering of its list, and no drawing.
    const Picture picture{background, origin, _atlas.Generation(), _atlas.PageCount()};
    _hasNewPicture = isForced || picture != _shown || _atlas.HasUploads() || !list.IsAlike(_lists[_shownList]);
    if (!_hasNewPicture)
        return;
    _drawCalls = _device.Draw(list, background, origin);
    _shown = picture;
    _shownList = next;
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
