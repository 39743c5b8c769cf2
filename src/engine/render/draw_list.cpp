#include "engine/render/draw_list.h"

#include <atomic>
#include <cstring>
#include <ranges>

#include "engine/render/visible_part.h"

namespace engine {

namespace {

constexpr Vector3 DimColor{0.114f, 0.094f, 0.22f};
constexpr std::size_t MaxMaskDepth = 8;

/// The share of the screen from which cheaper shading of a quad is worth a draw call of its own.
constexpr float LargeQuadShare = 0.1f;

Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

void SetColor(PackedVertex& vertex, Color color, const Paint& paint) {
    const float alpha = Clamp01(color.a);
    const float flash = Clamp01(paint.flash);
    const float dim = Clamp01(paint.dim);
    const float kept = (1 - flash) * (1 - dim);
    Vector3 multiply = Rgb(color) * kept;
    Vector3 add = DimColor * (dim * (1 - flash)) + flash;
    vertex.edge = {1, 0, 0};

    if (const DistanceField& field = paint.field; field.rangeInPixels > 0) {
        // The colour channels come to hold the letter's coverage and alpha that of its outline.
        const float edge = (field.rangeInPixels - 1) / 2;
        vertex.edge = {field.rangeInPixels, edge, std::max(edge - field.outlineWidth, 0.0f)};
        if (field.outlineWidth > 0) {
            multiply -= Rgb(field.outlineColor) * kept;
            add += Rgb(field.outlineColor) * kept;
        }
    }
    vertex.multiply = {multiply * alpha, paint.isAdditive ? 0 : alpha};
    vertex.add = add * alpha;
}

/// Moves the memory of `theirs`, emptied, to `mine`: what a list gives away it no longer holds, so that of lists used
/// in turn only those that need it hold it.
template <class Vector>
void Take(Vector& mine, Vector& theirs) {
    theirs.clear();
    mine = std::move(theirs);
    theirs = {};
}

/// Whether every one of them holds, found with no branch between them, so that the compiler may work out several at a
/// time.
template <class... Bools>
bool AllHold(Bools... holds) {
    return (static_cast<unsigned>(holds) & ...) != 0;
}

// Most shapes share the look of the one before them, so that all of these are compared for each.

bool IsSameColor(const Color& one, const Color& other) {
    return AllHold(one.r == other.r, one.g == other.g, one.b == other.b, one.a == other.a);
}

bool IsSamePaint(const Paint& one, const Paint& other) {
    return AllHold(IsSameColor(one.tint, other.tint), one.flash == other.flash, one.dim == other.dim,
                   one.isAdditive == other.isAdditive, one.field.rangeInPixels == other.field.rangeInPixels,
                   one.field.outlineWidth == other.field.outlineWidth,
                   IsSameColor(one.field.outlineColor, other.field.outlineColor));
}

/// Whether the shader's colour of the vertex is the texel times its multiply, read as it is.
bool IsPlain(const PackedVertex& vertex) {
    return vertex.edge == Vector3(1, 0, 0) && vertex.add == Vector3(0);
}

/// The share of the screen that a quad's bounds cover; none when it is wholly off screen.
std::optional<float> ScreenShare(const std::array<Vector4, 4>& corners) {
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    for (const Vector4& corner : corners) {
        if (corner.w <= 0)
            return 0;
        const Vector2 point = Vector2(corner) / corner.w;
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    const Vector2 visible = glm::min(max, 1.0f) - glm::max(min, -1.0f);
    if (visible.x <= 0 || visible.y <= 0)
        return std::nullopt;
    return visible.x * visible.y / 4;
}

/// A new number for each record that is begun or given away.
std::uint64_t NewRecordSerial() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

template <class Value>
bool IsSameBits(const Value& a, const Value& b) {
    return std::memcmp(&a, &b, sizeof(Value)) == 0;
}

/// Adds `values` at the end of `to`. The few that a shape or a drawable's record holds are added one by one, which
/// costs less than the general insertion; many at once are copied in one block.
template <class Value>
void Append(std::vector<Value>& to, std::span<const Value> values) {
    constexpr std::size_t FewValues = 8;
    if (values.size() > FewValues) {
        to.insert(to.end(), values.begin(), values.end());
        return;
    }
    for (const Value& value : values)
        to.push_back(value);
}

template <class Value>
void AppendRange(std::vector<Value>& to, const std::vector<Value>& from, std::size_t first, std::size_t end) {
    Append(to, std::span(from).subspan(first, end - first));
}

} // namespace

bool BatchState::CanJoin(BatchState next) const {
    if (next.page == AtlasRegion::SolidPage || page == AtlasRegion::SolidPage)
        next.page = page;
    return next == *this;
}

PixelBox ScissorBox(const Rect& clip) {
    const Vector2Int min{TruncateToInt(clip.x), TruncateToInt(clip.y)};
    return {min, min + Vector2Int{TruncateToInt(clip.width), TruncateToInt(clip.height)}};
}

void DrawList::Begin(Vector2Int screenSize) {
    _screenSize = screenSize;
    _solidUv = _atlas.SolidUv();
    _state = {};
    _clips.clear();
    _maskDepth = 0;
    _commands.clear();
    _made = {};
    _looks.clear();
    _shapeVertices.clear();
    _shapeIndices.clear();
    _transforms.clear();
    _isTransformRecorded = false;
    _isExpanded = false;
    _views.clear();
    _wishes.clear();
    _standInWishes.clear();
    _recordSerial = NewRecordSerial();
    _atlasGeneration = _atlas.Generation();
    SetScreenView();
}

bool DrawList::CanCopyFrom(const DrawList& other) const {
    return &other != this && other._screenSize == _screenSize && other._atlasGeneration == _atlasGeneration &&
           IsSameBits(other._solidUv, _solidUv) && other._views.size() >= _views.size() && !_views.empty() &&
           IsSameBits(other._views[_views.size() - 1], _views.back());
}

void DrawList::CopyRecord(const DrawList& from, const RecordMark& begin, const RecordMark& end) {
    const auto commands = std::span(from._commands).subspan(begin.commands, end.commands - begin.commands);
    // The first shape may share the look, or the transform, of what came before it.
    std::uint32_t firstLook = begin.looks, firstTransform = begin.transforms;
    for (const Command& command : commands) {
        if (command.kind < Command::Kind::BeginMask) {
            firstLook = std::min(firstLook, command.look);
            firstTransform = std::min(firstTransform, command.transform);
            break;
        }
    }
    const auto lookShift = static_cast<std::uint32_t>(_looks.size()) - firstLook;
    const auto transformShift = static_cast<std::uint32_t>(_transforms.size()) - firstTransform;
    const auto vertexShift = static_cast<std::uint32_t>(_shapeVertices.size()) - begin.vertices;
    const auto indexShift = static_cast<std::uint32_t>(_shapeIndices.size()) - begin.indices;
    AppendRange(_looks, from._looks, firstLook, end.looks);
    AppendRange(_transforms, from._transforms, firstTransform, end.transforms);
    AppendRange(_shapeVertices, from._shapeVertices, begin.vertices, end.vertices);
    AppendRange(_shapeIndices, from._shapeIndices, begin.indices, end.indices);
    const std::size_t firstCommand = _commands.size();
    AppendRange(_commands, from._commands, begin.commands, end.commands);
    for (Command& command : std::span(_commands).subspan(firstCommand)) {
        if (command.kind >= Command::Kind::BeginMask)
            continue;
        command.look += lookShift;
        command.transform += transformShift;
        command.firstVertex += vertexShift;
        command.firstIndex += indexShift;
    }
    _made.vertices += end.madeVertices - begin.madeVertices;
    _made.indices += end.madeIndices - begin.madeIndices;
    _made.items += end.madeItems - begin.madeItems;
    _isTransformRecorded = false;
    _isExpanded = false;
}

bool DrawList::IsSameRecord(const RecordMark& begin, const RecordMark& end, const RecordMark& otherBegin,
                            const RecordMark& otherEnd) const {
    if (end.commands - begin.commands != otherEnd.commands - otherBegin.commands ||
        end.madeVertices - begin.madeVertices != otherEnd.madeVertices - otherBegin.madeVertices ||
        end.madeIndices - begin.madeIndices != otherEnd.madeIndices - otherBegin.madeIndices ||
        end.madeItems - begin.madeItems != otherEnd.madeItems - otherBegin.madeItems)
        return false;
    const auto isSameVertex = [](const Vertex& one, const Vertex& other) {
        return IsSameBits(one.position, other.position) && IsSameBits(one.uv, other.uv) &&
               IsSameBits(one.color, other.color);
    };
    for (std::uint32_t at = 0; at < end.commands - begin.commands; ++at) {
        const Command& one = _commands[begin.commands + at];
        const Command& other = _commands[otherBegin.commands + at];
        if (one.kind != other.kind)
            return false;
        if (one.kind >= Command::Kind::BeginMask)
            continue;
        const Look& look = _looks[one.look];
        const Look& otherLook = _looks[other.look];
        const Place& place = one.place;
        const Place& otherPlace = other.place;
        if (!(look.state == otherLook.state) || !IsSamePaint(look.paint, otherLook.paint) ||
            !IsSameBits(_transforms[one.transform], _transforms[other.transform]) ||
            !IsSameBits(one.rect, other.rect) || !IsSameBits(one.part, other.part) || place.page != otherPlace.page ||
            place.isOpaque != otherPlace.isOpaque || !IsSameBits(place.bottomLeft, otherPlace.bottomLeft) ||
            !IsSameBits(place.topRight, otherPlace.topRight) || !IsSameBits(place.opaqueMin, otherPlace.opaqueMin) ||
            !IsSameBits(place.opaqueMax, otherPlace.opaqueMax) || one.vertexCount != other.vertexCount ||
            one.indexCount != other.indexCount)
            return false;
        if (!std::ranges::equal(std::span(_shapeVertices).subspan(one.firstVertex, one.vertexCount),
                                std::span(_shapeVertices).subspan(other.firstVertex, other.vertexCount),
                                isSameVertex) ||
            !std::ranges::equal(std::span(_shapeIndices).subspan(one.firstIndex, one.indexCount),
                                std::span(_shapeIndices).subspan(other.firstIndex, other.indexCount)))
            return false;
    }
    return true;
}

void DrawList::CutRecord(const RecordMark& mark) {
    _commands.resize(mark.commands);
    _looks.resize(mark.looks);
    _shapeVertices.resize(mark.vertices);
    _shapeIndices.resize(mark.indices);
    _transforms.resize(mark.transforms);
    _made = {mark.madeVertices, mark.madeIndices, mark.madeItems};
    _isTransformRecorded = false;
    _isExpanded = false;
}

void DrawList::SetSnapStep(float pixels) {
    if (pixels == _snapStep)
        return;
    _snapStep = pixels;
    _isExpanded = false;
}

void DrawList::DropFirstItems(std::size_t count) {
    Expand();
    if (count == 0 || _items.empty())
        return;
    count = std::min(count, _items.size());
    const std::uint32_t cut =
        count < _items.size() ? _items[count].firstIndex : static_cast<std::uint32_t>(_indices.size());
    _items.erase(_items.begin(), _items.begin() + static_cast<std::ptrdiff_t>(count));
    // The batches hold the same triangles in the same order: those wholly before the cut go, and the one that it
    // passes through begins there.
    std::erase_if(_batches, [&](const Batch& batch) { return batch.firstIndex + batch.indexCount <= cut; });
    if (!_batches.empty() && _batches.front().firstIndex < cut) {
        _batches.front().indexCount -= cut - _batches.front().firstIndex;
        _batches.front().firstIndex = cut;
    }
}

namespace {

void AddWish(std::vector<RasterWish>& wishes, const RasterWish& wish) {
    const auto isSame = [&](const RasterWish& other) { return other.sprite == wish.sprite && other.step == wish.step; };
    if (std::ranges::none_of(wishes, isSame))
        wishes.push_back(wish);
}

} // namespace

void DrawList::Wish(const RasterWish& wish) const {
    ++_wishesMade;
    AddWish(_wishes, wish);
}

void DrawList::WishStandIn(const RasterWish& wish) const {
    ++_wishesMade;
    AddWish(_standInWishes, wish);
}

void DrawList::SetView(const Matrix4& worldToClip) {
    _views.push_back(worldToClip);
    _worldToClip = worldToClip;
    _localToClip = worldToClip;
    _isTransformRecorded = false;
}

void DrawList::SetScreenView() {
    Matrix4 pixelsToClip(1);
    pixelsToClip[0][0] = 2.0f / static_cast<float>(_screenSize.x);
    pixelsToClip[1][1] = 2.0f / static_cast<float>(_screenSize.y);
    pixelsToClip[2][2] = 0;
    pixelsToClip[3] = {-1, -1, 0, 1};
    SetView(pixelsToClip);
}

void DrawList::SetTransform(const Matrix4& localToWorld) {
    _localToClip = _worldToClip * localToWorld;
    _isTransformRecorded = false;
}

float DrawList::PixelsPerUnit() const {
    const Vector2 axes = PixelsPerAxisUnit();
    return std::max(axes.x, axes.y);
}

Vector2 DrawList::ToScreen(Vector2 local) const {
    const Vector4 clip = _localToClip * Vector4(local, 0, 1);
    return (Vector2(clip) / clip.w + 1.0f) * Vector2(_screenSize) / 2.0f;
}

bool DrawList::WouldShow(const Rect& rect, const Paint& paint) const {
    if (IsInvisible(paint))
        return false;
    const Vector4 origin = _localToClip * Vector4(rect.Min(), 0, 1);
    const Vector4 across = _localToClip[0] * rect.width;
    const Vector4 up = _localToClip[1] * rect.height;
    return ScreenShare({origin, origin + across, origin + across + up, origin + up}).has_value();
}

void DrawList::AddQuad(const Rect& whole, const AtlasRegion& region, const Paint& paint, const Rect& wholePart) {
    const auto [rect, part] = IsLeftUncut(region, paint, wholePart) ? QuadPart{whole, wholePart}
                                                                    : VisiblePart(whole, region, paint, wholePart);
    if (IsInvisible(paint))
        return;
    Command& command = Record(Command::Kind::Quad, 0, 0, region, paint);
    command.rect = rect;
    command.part = part;
    _made.vertices += 4;
    _made.indices += 6;
}

void DrawList::AddQuad(const std::array<Vertex, 4>& corners, const AtlasRegion& region, const Paint& paint) {
    if (IsInvisible(paint))
        return;
    Append(_shapeVertices, std::span<const Vertex>(corners));
    Record(Command::Kind::Corners, corners.size(), 0, region, paint);
    _made.indices += 6;
}

void DrawList::AddFan(std::span<const Vertex> vertices, const AtlasRegion& region, const Paint& paint) {
    if (vertices.size() < 3 || IsInvisible(paint))
        return;
    Append(_shapeVertices, vertices);
    Record(Command::Kind::Fan, vertices.size(), 0, region, paint);
    _made.indices += (vertices.size() - 2) * 3;
}

void DrawList::AddStrip(std::span<const Vertex> vertices, const AtlasRegion& region, const Paint& paint) {
    if (vertices.size() < 3 || IsInvisible(paint))
        return;
    Append(_shapeVertices, vertices);
    Record(Command::Kind::Strip, vertices.size(), 0, region, paint);
    _made.indices += (vertices.size() - 2) * 3;
}

void DrawList::AddStrips(std::span<const Vertex> vertices, std::size_t length, const AtlasRegion& region,
                         const Paint& paint) {
    const std::size_t count = length < 3 ? 0 : vertices.size() / length;
    if (count == 0 || IsInvisible(paint))
        return;
    const std::size_t first = _shapeVertices.size();
    _shapeVertices.insert(_shapeVertices.end(), vertices.begin(),
                          vertices.begin() + static_cast<std::ptrdiff_t>(count * length));
    RecordStrips(first, length, region, paint);
}

void DrawList::RecordStrips(std::size_t first, std::size_t length, const AtlasRegion& region, const Paint& paint) {
    const std::size_t count = (_shapeVertices.size() - first) / length;
    _shapeVertices.resize(first + count * length);
    if (count == 0)
        return;
    // The first is recorded as one shape of all the vertices, and then cut to its own; the others follow it with the
    // same transform and look. As bytes: a command's own copy goes field by field.
    Record(Command::Kind::Strip, count * length, 0, region, paint).vertexCount = static_cast<std::uint32_t>(length);
    const std::size_t firstCommand = _commands.size() - 1;
    _commands.resize(firstCommand + count);
    for (std::size_t strip = 1; strip < count; ++strip) {
        Command& command = _commands[firstCommand + strip];
        std::memcpy(&command, &_commands[firstCommand], sizeof(Command));
        command.firstVertex += static_cast<std::uint32_t>(strip * length);
    }
    _made.items += count - 1;
    _made.indices += count * (length - 2) * 3;
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                            const AtlasRegion& region, const Paint& paint) {
    const std::size_t count = indices.size() - indices.size() % 3;
    if (count == 0 || IsInvisible(paint))
        return;
    if (std::ranges::any_of(indices.first(count), [&](std::uint32_t index) { return index >= vertices.size(); }))
        throw std::out_of_range("A triangle names a vertex that the list was not given");
    Append(_shapeVertices, vertices);
    Append(_shapeIndices, indices.first(count));
    Record(Command::Kind::Triangles, vertices.size(), count, region, paint);
    _made.indices += count;
}

DrawList::Command& DrawList::Record(Command::Kind kind, std::size_t vertexCount, std::size_t indexCount,
                                    const AtlasRegion& region, const Paint& paint) {
    if (!_isTransformRecorded) {
        // As bytes: the matrix's own copy goes float by float.
        std::memcpy(&_transforms.emplace_back(), &_localToClip, sizeof(Matrix4));
        _isTransformRecorded = true;
    }
    _isExpanded = false;
    const BatchState state = StateFor(region);
    if (_looks.empty() || !(_looks.back().state == state && IsSamePaint(_looks.back().paint, paint)))
        _looks.push_back({state, paint});
    Command& command = _commands.emplace_back();
    command.kind = kind;
    command.transform = static_cast<std::uint32_t>(_transforms.size() - 1);
    command.look = static_cast<std::uint32_t>(_looks.size() - 1);
    _made.vertices += vertexCount;
    ++_made.items;
    command.firstVertex = static_cast<std::uint32_t>(_shapeVertices.size() - vertexCount);
    command.vertexCount = static_cast<std::uint32_t>(vertexCount);
    command.firstIndex = static_cast<std::uint32_t>(_shapeIndices.size() - indexCount);
    command.indexCount = static_cast<std::uint32_t>(indexCount);
    command.place = {region.page,     region.isOpaque,  region.bottomLeft,
                     region.topRight, region.opaqueMin, region.opaqueMax};
    return command;
}

void DrawList::RecordMask(Command::Kind kind) {
    _isExpanded = false;
    _commands.emplace_back().kind = kind;
}

void DrawList::TakeMadeMemory(DrawList& from) {
    Take(_masks, from._masks);
    Take(_vertices, from._vertices);
    Take(_indices, from._indices);
    Take(_batches, from._batches);
    Take(_items, from._items);
    Take(_unseen, from._unseen);
    Take(_covering, from._covering);
    Take(_found, from._found);
    Take(_covers, from._covers);
    // Only this list's flag: the other's is its recording's.
    _isExpanded = false;
}

void DrawList::TakeRecordMemory(DrawList& from) {
    // A list that is not made yet still needs its record.
    if (!from._isExpanded)
        return;
    Take(_commands, from._commands);
    Take(_looks, from._looks);
    Take(_shapeVertices, from._shapeVertices);
    Take(_shapeIndices, from._shapeIndices);
    Take(_transforms, from._transforms);
    _isExpanded = false;
    // What `from` recorded is gone, and may not be copied from it.
    from._recordSerial = NewRecordSerial();
}

void DrawList::ReserveMade() {
    // A mask's shape is drawn again to erase it, and the items that AddChanges pairs come from both lists.
    const std::size_t items = _made.items;
    if (_vertices.capacity() < _made.vertices)
        _vertices.reserve(_made.vertices);
    if (_indices.capacity() < _made.indices)
        _indices.reserve(_made.indices);
    if (_items.capacity() < items)
        _items.reserve(items);
    if (_unseen.capacity() < items)
        _unseen.reserve(items);
    if (_covering.capacity() < items)
        _covering.reserve(items);
    if (_covers.capacity() < items)
        _covers.reserve(items);
    if (_found.capacity() < 2 * items)
        _found.reserve(2 * items);
    if (_masks.capacity() < MaxMaskDepth)
        _masks.reserve(MaxMaskDepth);
}

void DrawList::Expand() const {
    if (_isExpanded)
        return;
    _masks.clear();
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _items.clear();
    // What a finding of changes noted was of the list before.
    _unseen.clear();
    for (const Command& command : _commands) {
        const auto vertices = std::span(_shapeVertices).subspan(command.firstVertex, command.vertexCount);
        switch (command.kind) {
        case Command::Kind::Quad: {
            const Rect& rect = command.rect;
            const Rect& part = command.part;
            const auto corner = [&](float x, float y) {
                return Vertex{{rect.x + rect.width * x, rect.y + rect.height * y, 0},
                              {part.x + part.width * x, part.y + part.height * y}};
            };
            const std::array<Vertex, 4> corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
            ExpandQuad(corners, command);
            break;
        }
        case Command::Kind::Corners:
            ExpandQuad(vertices.first<4>(), command);
            break;
        case Command::Kind::Fan:
        case Command::Kind::Strip:
            ExpandRun(vertices, command, command.kind == Command::Kind::Fan);
            break;
        case Command::Kind::Triangles:
            ExpandTriangles(vertices, std::span(_shapeIndices).subspan(command.firstIndex, command.indexCount),
                            command);
            break;
        case Command::Kind::BeginMask:
            _masks.push_back({_batches.size(), _batches.size(), _items.size(), _items.size()});
            break;
        case Command::Kind::EndMask:
            _masks.back().endBatch = _batches.size();
            _masks.back().endItem = _items.size();
            break;
        case Command::Kind::PopMask:
            ExpandPopMask();
            break;
        }
    }
    _isExpanded = true;
}

void DrawList::ExpandQuad(std::span<const Vertex, 4> corners, const Command& command) const {
    const std::uint32_t first = AddVertices(corners, command);
    const auto packed = std::span(_vertices).last(corners.size());
    const std::optional<float> share =
        ScreenShare({packed[0].position, packed[1].position, packed[2].position, packed[3].position});
    if (!share) {
        _vertices.resize(first);
        return;
    }

    const Place& place = command.place;
    BatchState state = _looks[command.look].state;
    if (*share >= LargeQuadShare && state.stencil == BatchState::Stencil::Test) {
        state.isFlat = place.page == AtlasRegion::SolidPage;
        state.isBlended = !(state.isFlat || place.isOpaque) ||
                          std::ranges::any_of(packed, [](const PackedVertex& v) { return v.multiply.a < 1; });
    }
    std::uint32_t* index = GrowIndices(6);
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
        *index++ = first + corner;
    AddToBatch(state, first, 6);
    _items.back().cover = CoverOf(packed.first<4>(), place, state);
}

void DrawList::ExpandRun(std::span<const Vertex> vertices, const Command& command, bool isFan) const {
    const std::uint32_t first = AddVertices(vertices, command);
    std::uint32_t* index = GrowIndices((vertices.size() - 2) * 3);
    for (std::uint32_t vertex = first + 2; vertex < _vertices.size(); ++vertex) {
        *index++ = isFan ? first : vertex - 2;
        *index++ = vertex - 1;
        *index++ = vertex;
    }
    AddToBatch(_looks[command.look].state, first, (vertices.size() - 2) * 3);
}

void DrawList::ExpandTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                               const Command& command) const {
    const std::uint32_t first = AddVertices(vertices, command);
    std::uint32_t* added = GrowIndices(indices.size());
    for (const std::uint32_t index : indices)
        *added++ = first + index;
    AddToBatch(_looks[command.look].state, first, indices.size());
}

void DrawList::PushClip(const Rect& local) {
    Vector2 min = ToScreen(local.Min());
    Vector2 max = min;
    for (const Vector2& corner : {local.Max(), Vector2{local.x, local.Max().y}, Vector2{local.Max().x, local.y}}) {
        min = glm::min(min, ToScreen(corner));
        max = glm::max(max, ToScreen(corner));
    }
    const Rect outer = _state.clip.value_or(Rect::FromCorners({}, _screenSize));
    _state.clip = _clips.emplace_back(Intersection(outer, Rect::FromCorners(glm::round(min), glm::round(max))));
}

void DrawList::PopClip() {
    if (!_clips.empty())
        _clips.pop_back();
    _state.clip = _clips.empty() ? std::nullopt : std::optional(_clips.back());
}

bool DrawList::HasSameViews(const DrawList& other) const {
    return std::ranges::equal(_views, other._views);
}

bool DrawList::IsItemAlike(std::size_t item, const DrawList& other, std::size_t otherItem) const {
    const DrawItem& mine = _items[item];
    const DrawItem& theirs = other._items[otherItem];
    if (mine.state != theirs.state || mine.vertexCount != theirs.vertexCount || mine.indexCount != theirs.indexCount)
        return false;
    // Bit for bit, since that is what the GPU is given.
    if (mine.vertexCount != 0 && std::memcmp(&_vertices[mine.firstVertex], &other._vertices[theirs.firstVertex],
                                             mine.vertexCount * sizeof(PackedVertex)) != 0)
        return false;
    const auto myIndices = std::span(_indices).subspan(mine.firstIndex, mine.indexCount);
    const auto theirIndices = std::span(other._indices).subspan(theirs.firstIndex, theirs.indexCount);
    return std::ranges::equal(
        myIndices, theirIndices, {}, [&](std::uint32_t index) { return index - mine.firstVertex; },
        [&](std::uint32_t index) { return index - theirs.firstVertex; });
}

bool DrawList::IsUnseenChange(const PackedVertex& mine, const PackedVertex& theirs) const {
    // The texture and the distance field are read alike only when they are the same, bit for bit.
    if (mine.uv != theirs.uv || mine.edge != theirs.edge)
        return false;
    // A point behind the eye or at infinity may be anywhere.
    constexpr float NearestDepth = 1e-6f;
    if (!(mine.position.w > NearestDepth) || !(theirs.position.w > NearestDepth))
        return false;
    const Vector3 myPoint = Vector3(mine.position) / mine.position.w;
    const Vector3 theirPoint = Vector3(theirs.position) / theirs.position.w;
    const Vector2 shift = (Vector2(myPoint) - Vector2(theirPoint)) * Vector2(_screenSize) / 2.0f;
    // Depth decides only what the view cuts away, and a step of it that small cuts nothing that shows.
    constexpr float MostDepthShift = 1e-5f;
    if (!(std::abs(shift.x) <= MostUnseenShift && std::abs(shift.y) <= MostUnseenShift &&
          std::abs(myPoint.z - theirPoint.z) <= MostDepthShift))
        return false;
    // A texel of at most 1 is multiplied by one and gains the other, so the two changes add up on each channel. Less
    // than a step of eight bits, all told, rounds to the same pixel or to the one beside it.
    constexpr float Step = 1.0f / 255;
    const Vector4 multiply = glm::abs(mine.multiply - theirs.multiply);
    const Vector3 add = glm::abs(mine.add - theirs.add);
    return multiply.r + add.r < Step && multiply.g + add.g < Step && multiply.b + add.b < Step && multiply.a < Step;
}

bool DrawList::IsUnseen(std::size_t item, const DrawList& other, std::size_t otherItem) {
    if (IsItemAlike(item, other, otherItem)) {
        if (!_items[item].cover.IsEmpty())
            _covering.emplace_back(static_cast<std::uint32_t>(item), _items[item].cover);
        return true;
    }
    const DrawItem& mine = _items[item];
    const DrawItem& theirs = other._items[otherItem];
    // A mask's shape shares its vertices with the item that erases it, so both must stay as they are.
    if (mine.state != theirs.state || mine.state.stencil != BatchState::Stencil::Test ||
        mine.vertexCount != theirs.vertexCount || mine.indexCount != theirs.indexCount)
        return false;
    const auto myIndices = std::span(_indices).subspan(mine.firstIndex, mine.indexCount);
    const auto theirIndices = std::span(other._indices).subspan(theirs.firstIndex, theirs.indexCount);
    const bool isSameShape = std::ranges::equal(
        myIndices, theirIndices, {}, [&](std::uint32_t index) { return index - mine.firstVertex; },
        [&](std::uint32_t index) { return index - theirs.firstVertex; });
    if (!isSameShape || !std::ranges::equal(std::span(_vertices).subspan(mine.firstVertex, mine.vertexCount),
                                            std::span(other._vertices).subspan(theirs.firstVertex, theirs.vertexCount),
                                            [&](const auto& a, const auto& b) { return IsUnseenChange(a, b); }))
        return false;
    _unseen.emplace_back(static_cast<std::uint32_t>(item), static_cast<std::uint32_t>(otherItem));
    // It covers what it covered: unless it lies within a box that is drawn again, it keeps that pose.
    if (!theirs.cover.IsEmpty())
        _covering.emplace_back(static_cast<std::uint32_t>(item), theirs.cover);
    return true;
}

void DrawList::AddChanges(const DrawList& shown, DirtyRegion& region) {
    Expand();
    shown.Expand();
    _unseen.clear();
    _covering.clear();
    _found.clear();
    // A frame in which more items than ever change allocates nothing while the lists keep their sizes.
    _unseen.reserve(_items.size());
    _covering.reserve(_items.size());
    _found.reserve(_items.size() + shown._items.size());
    _covers.reserve(_items.size());
    const std::span<const DrawItem> mine = _items, theirs = shown._items;
    const std::size_t common = std::min(mine.size(), theirs.size());
    std::size_t prefix = 0;
    while (prefix < common && IsUnseen(prefix, shown, prefix))
        ++prefix;
    // What was added or taken away shifts the items after it, which come after it in both.
    std::size_t suffix = 0;
    while (suffix < common - prefix && IsUnseen(mine.size() - 1 - suffix, shown, theirs.size() - 1 - suffix))
        ++suffix;
    const auto myMiddle = mine.subspan(prefix, mine.size() - suffix - prefix);
    const auto theirMiddle = theirs.subspan(prefix, theirs.size() - suffix - prefix);
    // The items pair off in order, so what comes after an item in this list comes after its pair in the shown one.
    // A mask's shape decides what shows of the items that it shapes, wherever they are drawn, so what covers it
    // hides nothing of its change.
    const auto firstAbove = [&](const DrawItem& item, std::size_t index) {
        return item.state.stencil == BatchState::Stencil::Test ? static_cast<std::uint32_t>(index)
                                                               : std::numeric_limits<std::uint32_t>::max();
    };
    if (myMiddle.size() == theirMiddle.size()) {
        for (std::size_t index = 0; index < myMiddle.size(); ++index) {
            if (IsUnseen(prefix + index, shown, prefix + index))
                continue;
            for (const DrawItem* item : {&myMiddle[index], &theirMiddle[index]})
                _found.push_back({item->bounds, firstAbove(*item, prefix + index + 1)});
        }
    } else {
        // Items that pair with none come before all that follow them in both lists.
        for (const auto& middle : {myMiddle, theirMiddle})
            for (const DrawItem& item : middle)
                _found.push_back({item.bounds, firstAbove(item, mine.size() - suffix)});
    }
    std::ranges::sort(_covering, {}, &std::pair<std::uint32_t, PixelBox>::first);
    for (const Change& change : _found)
        AddUncovered(change.box, change.firstAbove, region);
    _found.clear();
}

void DrawList::AddUncovered(const PixelBox& box, std::size_t firstCovering, DirtyRegion& region) {
    // The region's boxes lie apart from each other, so a change within one of them, or off the screen, adds nothing
    // to it: in a busy frame most changes do, once the first have grown the boxes, and the covers above them need
    // not be looked for.
    const PixelBox shown = box.Intersection(PixelBox::Whole(region.ScreenSize()));
    if (shown.IsEmpty() ||
        std::ranges::any_of(region.Boxes(), [&](const PixelBox& kept) { return kept.Contains(shown); }))
        return;
    _covers.clear();
    const auto first =
        std::ranges::lower_bound(_covering, firstCovering, {}, &std::pair<std::uint32_t, PixelBox>::first);
    for (const PixelBox& cover : std::ranges::subrange(first, _covering.end()) | std::views::values)
        if (cover.Overlaps(box))
            _covers.push_back(cover);
    region.Add(box, _covers);
}

void DrawList::KeepUnseenChanges(const DrawList& shown, const DirtyRegion& region) {
    Expand();
    shown.Expand();
    for (const auto [item, shownItem] : _unseen) {
        DrawItem& mine = _items[item];
        const DrawItem& theirs = shown._items[shownItem];
        const auto isWithin = [&](const PixelBox& box) {
            return box.Contains(mine.bounds) && box.Contains(theirs.bounds);
        };
        if (std::ranges::any_of(region.Boxes(), isWithin))
            continue;
        std::ranges::copy(std::span(shown._vertices).subspan(theirs.firstVertex, theirs.vertexCount),
                          _vertices.begin() + mine.firstVertex);
        mine.bounds = theirs.bounds;
        mine.cover = theirs.cover;
        // What it was drawn with may have added a little, which the plain program would leave out.
        if (mine.isPlain && !theirs.isPlain) {
            mine.isPlain = false;
            // The erasers of masks draw the same indices again, but never with that program.
            for (Batch& batch : _batches)
                if (batch.state.stencil == BatchState::Stencil::Test && batch.firstIndex <= mine.firstIndex &&
                    mine.firstIndex < batch.firstIndex + batch.indexCount)
                    batch.isPlain = false;
        }
    }
    _unseen.clear();
}

PixelBox DrawList::BoundsOf(std::span<const PackedVertex> vertices, const std::optional<Rect>& clip) const {
    const PixelBox screen = PixelBox::Whole(_screenSize);
    const PixelBox allowed = clip ? ScissorBox(*clip).Intersection(screen) : screen;
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    for (const PackedVertex& vertex : vertices) {
        // A point behind the eye or at infinity spreads its triangles anywhere.
        constexpr float NearestDepth = 1e-6f;
        if (!(vertex.position.w > NearestDepth))
            return allowed;
        const Vector2 pixel = (Vector2(vertex.position) / vertex.position.w + 1.0f) * Vector2(_screenSize) / 2.0f;
        if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y))
            return allowed;
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    if (vertices.empty())
        return {};
    // A pixel beyond the margin is never covered, whatever the rasteriser rounds.
    const Vector2 far(4 * static_cast<float>(std::max(_screenSize.x, _screenSize.y)));
    min = glm::clamp(min, -far, far);
    max = glm::clamp(max, -far, far);
    const PixelBox box{{FloorToInt(min.x) - 1, FloorToInt(min.y) - 1}, {CeilToInt(max.x) + 1, CeilToInt(max.y) + 1}};
    return box.Intersection(allowed);
}

PixelBox DrawList::CoverOf(std::span<const PackedVertex, 4> corners, const Place& region,
                           const BatchState& state) const {
    // Under a mask or while one is made, what shows depends on the stencil.
    if (state.stencil != BatchState::Stencil::Test || state.stencilBits != 0)
        return {};
    const bool isFlat = region.page == AtlasRegion::SolidPage;
    // A picture that is opaque throughout is read opaque up to its edges, which the page repeats around it.
    const Vector2 opaqueMin = region.isOpaque ? glm::min(region.bottomLeft, region.topRight) : region.opaqueMin;
    const Vector2 opaqueMax = region.isOpaque ? glm::max(region.bottomLeft, region.topRight) : region.opaqueMax;
    if (!isFlat && !(opaqueMin.x < opaqueMax.x && opaqueMin.y < opaqueMax.y))
        return {};
    const float depth = corners[0].position.w;
    constexpr float NearestDepth = 1e-6f;
    if (!(depth > NearestDepth))
        return {};
    // Only an opaque colour, read plain, leaves nothing of what lies below: the alpha that a pixel is drawn with is
    // then the texel's, and blending keeps none of the old colour.
    std::array<Vector2, 4> pixels;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const PackedVertex& vertex = corners[corner];
        if (vertex.position.w != depth || !(vertex.multiply.a >= 1) || vertex.edge != Vector3(1, 0, 0))
            return {};
        pixels[corner] = (Vector2(vertex.position) / depth + 1.0f) * Vector2(_screenSize) / 2.0f;
    }
    // Upright on the screen, and in the picture: each side runs along one axis in both, across and up in turn.
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const std::size_t next = (corner + 1) % corners.size();
        const bool isAcross = corner % 2 == (pixels[0].y == pixels[1].y ? 0u : 1u);
        const int axis = isAcross ? 1 : 0;
        if (pixels[corner][axis] != pixels[next][axis] || pixels[corner][1 - axis] == pixels[next][1 - axis])
            return {};
        if (!isFlat && corners[corner].uv[axis] != corners[next].uv[axis])
            return {};
    }
    Vector2 low = glm::min(pixels[0], pixels[2]), high = glm::max(pixels[0], pixels[2]);
    if (!isFlat) {
        // Along each axis the picture is read in proportion: where on the screen its opaque part lies.
        for (int axis = 0; axis < 2; ++axis) {
            const std::size_t other = pixels[1][axis] != pixels[0][axis] ? 1 : 3;
            const float from = corners[0].uv[axis], to = corners[other].uv[axis];
            if (from == to) {
                if (!(opaqueMin[axis] <= from && from <= opaqueMax[axis]))
                    return {};
                continue;
            }
            const auto toScreen = [&](float uv) {
                return pixels[0][axis] + (uv - from) / (to - from) * (pixels[other][axis] - pixels[0][axis]);
            };
            const float one = toScreen(opaqueMin[axis]), two = toScreen(opaqueMax[axis]);
            low[axis] = std::max(low[axis], std::min(one, two));
            high[axis] = std::min(high[axis], std::max(one, two));
        }
    }
    if (!(low.x < high.x && low.y < high.y))
        return {};
    const Vector2 far(4 * static_cast<float>(std::max(_screenSize.x, _screenSize.y)));
    low = glm::clamp(low, -far, far);
    high = glm::clamp(high, -far, far);
    const PixelBox screen = PixelBox::Whole(_screenSize);
    const PixelBox allowed = state.clip ? ScissorBox(*state.clip).Intersection(screen) : screen;
    // The rasteriser fills the pixels whose centres lie within, and reads the picture there. A centre that lies
    // about as close to an edge as the step that the driver snaps corners to might fall either side.
    const float margin = 1.5f * _snapStep;
    low += margin - 0.5f;
    high -= margin + 0.5f;
    const PixelBox cover{{CeilToInt(low.x), CeilToInt(low.y)}, {FloorToInt(high.x) + 1, FloorToInt(high.y) + 1}};
    return cover.Intersection(allowed);
}

void DrawList::BeginMask() {
    if (_maskDepth == MaxMaskDepth)
        throw std::length_error("Masks are nested too deeply");
    RecordMask(Command::Kind::BeginMask);
    _maskItems[_maskDepth] = {_made.items, _made.items};
    ++_maskDepth;
    _state.stencil = BatchState::Stencil::Write;
}

void DrawList::EndMask(MaskSide side) {
    if (_maskDepth == 0)
        return;
    RecordMask(Command::Kind::EndMask);
    _maskItems[_maskDepth - 1].second = _made.items;
    _state.stencil = BatchState::Stencil::Test;
    _state.stencilBits |= InnermostMaskBit();
    SetMaskSide(side);
}

void DrawList::SetMaskSide(MaskSide side) {
    _state.stencilValue &= ~InnermostMaskBit();
    if (side == MaskSide::Inside)
        _state.stencilValue |= InnermostMaskBit();
}

void DrawList::PopMask() {
    if (_maskDepth == 0)
        return;
    RecordMask(Command::Kind::PopMask);
    _made.items += _maskItems[_maskDepth - 1].second - _maskItems[_maskDepth - 1].first;
    _state.stencil = BatchState::Stencil::Test;
    _state.stencilBits &= ~InnermostMaskBit();
    _state.stencilValue &= ~InnermostMaskBit();
    --_maskDepth;
}

void DrawList::ExpandPopMask() const {
    // Drawing the shape again frees its bit for the next mask.
    for (std::size_t index = _masks.back().firstBatch; index < _masks.back().endBatch; ++index) {
        Batch eraser = _batches[index];
        eraser.state.stencil = BatchState::Stencil::Erase;
        _batches.push_back(eraser);
    }
    for (std::size_t index = _masks.back().firstItem; index < _masks.back().endItem; ++index) {
        DrawItem eraser = _items[index];
        eraser.state.stencil = BatchState::Stencil::Erase;
        _items.push_back(eraser);
    }
    _masks.pop_back();
}

void DrawList::PopAll() {
    while (_maskDepth != 0)
        PopMask();
    _clips.clear();
    _state.clip.reset();
}

std::uint32_t* DrawList::GrowIndices(std::size_t count) const {
    const std::size_t first = _indices.size();
    _indices.resize(first + count);
    return _indices.data() + first;
}

std::uint32_t DrawList::AddVertices(std::span<const Vertex> vertices, const Command& command) const {
    const Place& region = command.place;
    const Paint& paint = _looks[command.look].paint;
    const Matrix4& localToClip = _transforms[command.transform];
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    const bool isSolid = region.page == AtlasRegion::SolidPage;
    const Vector2 origin = isSolid ? _solidUv : region.bottomLeft;
    const Vector2 extent = region.topRight - region.bottomLeft;

    PackedVertex packed;
    std::optional<Color> lastColor;
    _vertices.resize(first + vertices.size());
    PackedVertex* added = _vertices.data() + first;
    for (const Vertex& vertex : vertices) {
        if (vertex.color != lastColor)
            SetColor(packed, vertex.color * paint.tint, paint);
        lastColor = vertex.color;
        packed.position = localToClip * Vector4(vertex.position, 1);
        packed.uv = origin + extent * vertex.uv;
        *added++ = packed;
    }
    return first;
}

void DrawList::AddToBatch(const BatchState& state, std::uint32_t firstVertex, std::size_t indexCount) const {
    const auto firstIndex = static_cast<std::uint32_t>(_indices.size() - indexCount);
    const auto vertexCount = static_cast<std::uint32_t>(_vertices.size() - firstVertex);
    const auto vertices = std::span(_vertices).subspan(firstVertex);
    _items.push_back({state,
                      firstVertex,
                      vertexCount,
                      firstIndex,
                      static_cast<std::uint32_t>(indexCount),
                      BoundsOf(vertices, state.clip),
                      {},
                      std::ranges::all_of(vertices, IsPlain)});
    if (_batches.empty() || !_batches.back().state.CanJoin(state))
        _batches.push_back({state, static_cast<std::uint32_t>(_indices.size() - indexCount)});
    Batch& batch = _batches.back();
    batch.indexCount += static_cast<std::uint32_t>(indexCount);
    batch.isPlain = batch.isPlain && _items.back().isPlain;
    if (state.page != AtlasRegion::SolidPage)
        batch.state.page = state.page;
}

BatchState DrawList::StateFor(const AtlasRegion& region) const {
    BatchState state = _state;
    state.page = region.page;
    if (state.stencil == BatchState::Stencil::Write)
        state.stencilBits = state.stencilValue = InnermostMaskBit();
    return state;
}

bool DrawList::IsInvisible(const Paint& paint) const {
    return _state.stencil == BatchState::Stencil::Test && paint.tint.a < 1.0f / 512;
}

std::uint8_t DrawList::InnermostMaskBit() const {
    return _maskDepth == 0 ? 0 : static_cast<std::uint8_t>(1u << (_maskDepth - 1));
}

} // namespace engine
