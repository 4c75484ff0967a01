#pragma once
// LevelTables: what the room engine knows of one level besides its script's members. A level
// fills one in beside its script class (src/com/levelN/LevelK_Tables.cpp) and the app registers
// it with the level's hooks (app/LevelRegistry.cpp). The engine's per-level fields (MainClass's
// RIGHTArr, INWINDArr, SAMEOBJArr, SWCArr, ...) take their rows from these tables, so no engine
// file names a level number or a level's record.
//
// Besides its names and start values, a level may switch on three rules of the engine:
//   - pieced items: items that come as three loose pieces and are placed piece by piece;
//   - a container: an item of the strip whose close-up takes pieces and shows marks for them;
//   - a two-item target: a target in a close-up that takes either of two items, one slot each.
// Leave a rule empty (its item or name 0 / "") and the engine never applies it.
#include <string>
#include <vector>

// ---------------------------------------------------------------- pieced items

// One item that comes in pieces: its loose clips are "obj<item>_<k>", the strip shows how many
// pieces are held, and a target finishes after `piecesPerTarget` of them were placed on it.
struct PiecedItem {
    int item = 0;
    int piecesPerTarget = 3;       // SAMEOBJHITArr's entry
    std::vector<int> placedFlags;  // SAMEOBJHITVALArr while the item is dragged: "" then the flag of each placed piece
    bool markPlaysInRoom = false;    // a piece placed on a room target plays its mark (else stops on it)
    bool markPlaysInWindow = false;  // the same for a target inside the close-up window
};

struct PiecedItems {
    std::vector<PiecedItem> items;
    // The counters, kept in the level's record: pieces held, pieces placed, and whether piece k
    // (1 to 3) has been taken. Each answers nullptr for an item that does not come in pieces.
    int* (*heldCount)(int item) = nullptr;
    int* (*hitCount)(int item) = nullptr;
    int* (*pieceMark)(int item, int piece) = nullptr;

    const PiecedItem* find(int item) const {
        for (const PiecedItem& p : items)
            if (p.item == item) return &p;
        return nullptr;
    }
};

// ---------------------------------------------------------------- the container

// An item of the strip (`item`) whose close-up is the window's frame `windowEntry` (label
// `windowLabel`), opened from the icon that INWINDArr names at that entry. Pieces placed inside it
// close that opener; its icon's marks "same1" to "same3" show the flags in `markFlags` (or the
// level's live copy, LevelHooks::containerMarkFlags). Once a piece is placed and a piece of
// `pieceItem` is still to be taken, `shownFlag` is set and the container joins the strip; it
// leaves the strip only when every piece of `pieceItem` has been taken.
struct ContainerRule {
    int item = 0;
    int windowEntry = 0;
    std::string windowLabel;
    std::vector<int> markFlags;  // "" then one flag a mark
    int shownFlag = 0;
    int pieceItem = 0;
    std::string stripContent;  // the strip's content clip whose icon shows the marks
};

// ---------------------------------------------------------------- the two-item target

// A target clip named `targetName` that takes either of `items` (one slot "s1", "s2" each, kept in
// the record's MHitArr); the dragged item is matched against the record's MHitObjArr. After the
// first, input is held `rearmMs` and the target is registered again under `rearmId` (from the
// level's live clip, LevelHooks::twoItemTarget, when it has one).
struct TwoItemTargetRule {
    std::string targetName;
    std::vector<int> items;
    int rearmId = 100;
    double rearmMs = 300;
};

// ---------------------------------------------------------------- the tables

struct LevelTables {
    std::string sceneSymbol;  // SWCArr: the scene clip's symbol
    std::string contentFile;  // the content file that defines the scene clip ("level1.json")
    std::string scriptClass;  // SWCClassArr: the name of the level script instance
    std::string timerStore;   // the timer and score store
    // RIGHTArr / RIGHTGOArr rows: Right moves from rightFrom[i] to rightTo[i] (index 0 unused);
    // Left goes back (LEFTArr is rightTo, LEFTGOArr is rightFrom).
    std::vector<std::string> rightFrom{""};
    std::vector<std::string> rightTo{""};
    // INWINDArr / INWSPLICEINDArr rows: the item whose icon opens the window's frame i, and
    // whether that opener is live (0 and 1 open it; 1 also retires the icon once emptied).
    std::vector<int> windowOpeners{0};
    std::vector<int> windowSplice{0};
    // INWSPLICEINDArr entries that a reset of the level's record sets back to 1.
    std::vector<int> windowReopenOnReset;
    // BtnVisibleArray's start values: "" then one row per view, each "" and Right, Left, Up, Down.
    std::vector<std::vector<int>> btnVisible{{}};

    PiecedItems pieces;
    ContainerRule container;
    TwoItemTargetRule twoItemTarget;
};
