#pragma once
// Finding display objects by name paths, and what a player can see of them.
//
// A path is a dot-separated chain of instance names ("Clip1.m1"), matched against the end of the
// name chain of every object in the tree (the names from below the stage down to the object). A
// leading "/" anchors the chain at the document clip ("/Clip1.m1" is the document's child Clip1's
// child m1) and "/" alone is the document clip.
#include <string>
#include <vector>

#include "display/DisplayObject.h"

namespace app {

struct ObjectPath {
    bool anchored = false;
    std::vector<std::string> names;  // empty with anchored: the document clip itself
    std::string text;                // as written
};

// False (with the reason in *error) for an empty path or an empty name in the chain.
bool parsePath(const std::string& text, ObjectPath* out, std::string* error);

// The part of the object's drawn area that a player could see, in stage units: the bounds of its
// visible artwork, cut to the stage and to every mask on it and around it. Empty when the object
// or one of its ancestors is hidden, or it is not on the stage. Alpha is not looked at.
display::Rect visibleRect(const display::DisplayObject& obj);
bool playerVisible(const display::DisplayObject& obj);

// Every object the path names, in tree order. With visibleOnly, only objects a player could see.
std::vector<display::DisplayObject*> findObjects(display::Stage& stage, const display::DisplayObject* document,
                                                 const ObjectPath& path, bool visibleOnly);

// The object's path as the runner writes it: "/Clip1.m1" below the document clip, "/" for the
// document itself, and the names from below the stage for anything else. Anonymous objects show
// as "?".
std::string nameChain(const display::DisplayObject& obj, const display::DisplayObject* document);

}  // namespace app
