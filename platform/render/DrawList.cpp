/*
 * Collects one frame's geometry as items that each own a consecutive range of the shared vertex
 * and index arrays. Add opens an item, and what AddVertex and AddIndex append then belongs to that
 * last item until the next Add, so items are built one at a time. The queries scan the items from
 * one end, and the pointers they return hold only until the items vector grows or is cleared.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/render/SpriteAtlas.h"

namespace engine {

const std::string& DrawItem::SpriteName() const {
    // The function returns a reference, so the untextured case needs a string that outlives the
    // call.
    static const std::string none;
    return sprite ? sprite->name : none;
}

void DrawList::Clear() {
    items.clear();
    vertices.clear();
    indices.clear();
}

DrawItem& DrawList::Add(DrawKind kind) {
    DrawItem& item = items.emplace_back();
    item.kind = kind;
    // Both ranges start where the shared arrays end now: with 8 vertices stored, firstVertex is 8
    // and this item's index 0 means vertex 8.
    item.firstVertex = static_cast<int>(vertices.size());
    item.firstIndex = static_cast<int>(indices.size());
    return item;
}

void DrawList::AddVertex(const Vector2& position, const Color& color, const Vector2& uv) {
    // Needs an earlier Add, since back() on an empty vector is undefined.
    DrawItem& item = items.back();
    vertices.push_back(DrawVertex{position, color, uv});
    // The first vertex replaces the initial rectangle, whose corners would otherwise stay in the
    // bounds.
    if (item.vertexCount == 0) {
        item.screenRect = Rect(position.x, position.y, 0.0f, 0.0f);
    } else {
        float x0 = std::min(item.screenRect.xMin(), position.x), y0 = std::min(item.screenRect.yMin(), position.y);
        float x1 = std::max(item.screenRect.xMax(), position.x), y1 = std::max(item.screenRect.yMax(), position.y);
        item.screenRect = Rect::MinMaxRect(x0, y0, x1, y1);
    }
    ++item.vertexCount;
}

void DrawList::AddIndex(int index) {
    indices.push_back(index);
    ++items.back().indexCount;
}

std::vector<const DrawItem*> DrawList::WithSprite(const std::string& spriteName) const {
    std::vector<const DrawItem*> out;
    for (const DrawItem& item : items) {
        if (item.sprite && item.sprite->name == spriteName) out.push_back(&item);
    }
    return out;
}

const DrawItem* DrawList::FirstWithSprite(const std::string& spriteName) const {
    for (const DrawItem& item : items) {
        if (item.sprite && item.sprite->name == spriteName) return &item;
    }
    return nullptr;
}

std::vector<const DrawItem*> DrawList::OfObject(const std::string& objectName) const {
    std::vector<const DrawItem*> out;
    for (const DrawItem& item : items) {
        if (item.object == objectName) out.push_back(&item);
    }
    return out;
}

const DrawItem* DrawList::FirstOfObject(const std::string& objectName) const {
    int i = IndexOfObject(objectName);
    return i < 0 ? nullptr : &items[static_cast<size_t>(i)];
}

int DrawList::IndexOfObject(const std::string& objectName) const {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].object == objectName) return static_cast<int>(i);
    }
    return -1;
}

const DrawItem* DrawList::TopmostAt(const Vector2& p) const {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        // A clear is no hit target, so a point over nothing else gives null.
        if (it->kind == DrawKind::Clear) continue;
        const Rect& r = it->screenRect;
        if (p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax()) return &*it;
    }
    return nullptr;
}

int DrawList::CountOf(DrawKind kind) const {
    return static_cast<int>(std::count_if(items.begin(), items.end(), [&](const DrawItem& i) { return i.kind == kind; }));
}

}  // namespace engine
