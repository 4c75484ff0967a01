/*
 * Turns a written path into names, searches the display tree for objects whose name chain fits,
 * and works out which part of an object shows on the stage. A parsed ObjectPath goes through
 * findObjects to collect, which recurses through the containers and asks matches about the objects
 * it meets. Visibility is measured downward first, as the union of what the children draw, and is
 * then cut by the stage and by the masks of the ancestors. nameChain goes the other way, from an
 * object back to text.
 */
#include "app/Paths.h"

#include <algorithm>

namespace app {

using display::Container;
using display::DisplayObject;
using display::Rect;

bool parsePath(const std::string& text, ObjectPath* out, std::string* error) {
    ObjectPath p;
    p.text = text;
    std::string rest = text;
    if (!rest.empty() && rest[0] == '/') {
        p.anchored = true;
        rest.erase(0, 1);
        if (rest.empty()) {
            *out = p;
            return true;
        }
    }
    if (rest.empty()) {
        if (error) *error = "empty path";
        return false;
    }
    size_t start = 0;
    while (true) {
        // For "Clip1.m1" the dot is at 5, so the first name is "Clip1" and start becomes 6; no
        // further dot is found and "m1" ends the loop. For "a." start lands on the end of the
        // string, substr gives an empty name and the path is refused.
        size_t dot = rest.find('.', start);
        std::string name = rest.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (name.empty() || name.find('/') != std::string::npos) {
            if (error) *error = "bad path '" + text + "' (names are separated by single dots)";
            return false;
        }
        p.names.push_back(name);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    *out = p;
    return true;
}

namespace {

// The mask of an object as a stage rectangle (the bounding box when rotated).
Rect maskOnStage(const DisplayObject& obj) { return obj.globalMatrix().applyRect(*obj.mask); }

// Bounds of what is drawn of obj and its visible descendants, cut by the masks inside it.
Rect drawnRect(const DisplayObject& obj) {
    if (!obj.visible) return {};
    Rect r;
    if (auto* c = dynamic_cast<const Container*>(&obj)) {
        // A child's own mask has already cut its rectangle when it joins the union, so the
        // masked-off part of one child does not widen the whole.
        for (const auto& child : c->children()) r = r.united(drawnRect(*child));
    } else {
        r = obj.stageBounds();
    }
    if (obj.mask) r = r.intersected(maskOnStage(obj));
    return r;
}

}  // namespace

Rect visibleRect(const DisplayObject& obj) {
    if (!obj.onStage()) return {};
    Rect r = drawnRect(obj);
    if (r.empty()) return {};
    r = r.intersected(Rect{0, 0, display::Stage::kWidth, display::Stage::kHeight});
    // The object's own mask was applied in drawnRect, so the climb starts at the parent.
    for (const Container* a = obj.parent(); a && !r.empty(); a = a->parent()) {
        if (!a->visible) return {};
        if (a->mask) r = r.intersected(maskOnStage(*a));
    }
    return r.empty() ? Rect{} : r;
}

bool playerVisible(const DisplayObject& obj) { return !visibleRect(obj).empty(); }

namespace {

// Whether the names above obj (obj's own name last) end with path.names; anchored: equal the
// chain from below the document down to obj.
bool matches(const DisplayObject& obj, const DisplayObject* document, const ObjectPath& path) {
    if (path.anchored && path.names.empty()) return &obj == document;
    const DisplayObject* o = &obj;
    // Names are compared from the last to the first while o climbs: for "Clip1.m1" the object must
    // be called m1 and its parent Clip1.
    for (size_t i = path.names.size(); i-- > 0;) {
        if (!o || (path.anchored && o == document) || o->name != path.names[i]) return false;
        o = o->parent();
        // At the top of the tree, names still left over mean no match.
        if (!o || dynamic_cast<const display::Stage*>(o)) {
            if (i > 0) return false;
            o = nullptr;
        }
    }
    // An anchored chain must have arrived exactly at the document once its names are used up; an
    // object nested deeper stops at some other ancestor and is refused.
    return !path.anchored || o == document;
}

void collect(const DisplayObject& obj, const DisplayObject* document, const ObjectPath& path, bool visibleOnly,
             std::vector<DisplayObject*>* out) {
    if (visibleOnly && !obj.visible) return;  // nothing below a hidden object can be seen
    if (!dynamic_cast<const display::Stage*>(&obj) && matches(obj, document, path) &&
        (!visibleOnly || playerVisible(obj)))
        out->push_back(const_cast<DisplayObject*>(&obj));
    if (auto* c = dynamic_cast<const Container*>(&obj))
        for (const auto& child : c->children()) collect(*child, document, path, visibleOnly, out);
}

}  // namespace

std::vector<DisplayObject*> findObjects(display::Stage& stage, const DisplayObject* document, const ObjectPath& path,
                                        bool visibleOnly) {
    std::vector<DisplayObject*> out;
    if (path.anchored) {
        if (!document || !document->onStage()) return out;
        collect(*document, document, path, visibleOnly, &out);
        return out;
    }
    collect(stage, document, path, visibleOnly, &out);
    return out;
}

std::string nameChain(const DisplayObject& obj, const DisplayObject* document) {
    if (&obj == document) return "/";
    std::vector<std::string> names;
    const DisplayObject* o = &obj;
    for (; o && o != document && !dynamic_cast<const display::Stage*>(o); o = o->parent())
        names.push_back(o->name.empty() ? "?" : o->name);
    // The names were gathered from the object upward, so they are joined in reverse. The leading
    // slash appears when the climb stopped at the document.
    std::string s = o && o == document ? "/" : "";
    for (size_t i = names.size(); i-- > 0;) {
        s += names[i];
        if (i) s += '.';
    }
    return s;
}

}  // namespace app
