// Saving and resuming: the resume rows of all four levels in the main store.
#include <nlohmann/json.hpp>

#include "Globe/StoreValues.h"
#include "com/room/MainClass.h"
#include "platform/Store.h"

namespace {

const char* const kMainStore = "mainshardgthsdfsdvondra";
const char* const kFrameArrKey = "FrameArr";

// The finish page counts as hidden when it is at "empty" (or not on the screen at all).
bool finishPageShowing() {
    display::ClipPtr fin = MainClass::FrameClip ? MainClass::FrameClip->clip("FinPage") : nullptr;
    return fin && fin->currentLabel() != "empty";
}

// A stored row: "", frame, child index, hotspot, zoomed.
bool readRow(const nlohmann::json& j, ResumeRow* row) {
    if (!j.is_array() || j.size() != 5 || !j[4].is_boolean()) return false;
    int v[4] = {0, 0, 0, 0};
    for (int i = 1; i <= 3; ++i)
        if (!storevalues::wholeNumber(j[i], &v[i]) || v[i] < 0) return false;
    *row = ResumeRow{v[1], v[2], v[3], j[4].get<bool>()};
    return true;
}

}  // namespace

platform::Store* MainClass::openMainStore() {
    Main_SO = platform::Store::open(kMainStore);
    return Main_SO;
}

nlohmann::json MainClass::frameArrToJson() {
    nlohmann::json out = nlohmann::json::array();
    out.push_back("");
    for (size_t n = 1; n < FrameArr.size(); ++n) {
        const ResumeRow& r = FrameArr[n];
        out.push_back(nlohmann::json::array({"", r.CurFrame, r.IdNum, r.TopCount, r.DOWNPRESSED}));
    }
    return out;
}

void MainClass::MainTableSaveFun() {
    platform::Store* s = openMainStore();
    if (!s) return;
    s->set(kFrameArrKey, frameArrToJson());
    s->flush();
}

void MainClass::ShowResumeRowFun(int n) {
    if (!FrameClip || n < 1 || static_cast<size_t>(n) >= FrameArr.size()) return;
    const ResumeRow& r = FrameArr[n];
    const std::string texts[4] = {std::to_string(r.CurFrame), std::to_string(r.IdNum), std::to_string(r.TopCount),
                                  r.DOWNPRESSED ? "true" : "false"};
    const char* names[4] = {"f1", "f2", "f3", "f4"};
    for (int i = 0; i < 4; ++i)
        if (display::TextPtr t = FrameClip->text(names[i])) t->setText(texts[i]);
}

void MainClass::MainSaveFun() {
    const int n = levelNum();
    if (n == 0 || static_cast<size_t>(n) >= FrameArr.size()) return;
    if (finishPageShowing() && SceneClip) CurFrame = SceneClip->currentFrame();
    FrameArr[n] = ResumeRow{CurFrame, IdNum, TopCount, DOWNPRESSED};
    ShowResumeRowFun(n);
    MainTableSaveFun();
}

void MainClass::MainLoadFun() {
    platform::Store* s = openMainStore();
    if (!s) return;
    const nlohmann::json* j = s->get(kFrameArrKey);
    // The table is taken whole or not at all: five entries, rows 1 to 4 well formed. A table
    // that is there but not taken is noted, so the store keeps the file before writing over it.
    if (!j) return;
    std::vector<ResumeRow> rows(5);
    bool whole = j->is_array() && j->size() == 5;
    for (size_t n = 1; whole && n <= 4; ++n) whole = readRow((*j)[n], &rows[n]);
    if (!whole) {
        s->noteUnusable(kFrameArrKey);
        return;
    }
    FrameArr = std::move(rows);
}
