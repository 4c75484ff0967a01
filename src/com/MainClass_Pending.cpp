// MainClass operations that the dispatch and the arrows call but that are still to be written.
// Each entry goes away when its real definition lands.
#include "com/MainClass.h"


#include "com/HomeClass.h"

// Level choice, level panel and home dialog.
void MainClass::LevelSelectFun(Event&) {}
void MainClass::LOADPANCLIP_1() {}
void MainClass::LOADPANCLIP_2() {}
void MainClass::LOADPANCLIP_3() {}
void MainClass::LOADPANCLIP_4() {}
void MainClass::SELECTIONCLIP_1() {}
void MainClass::SELECTIONCLIP_2() {}
void HomeClass::HOMECHECKFUN() {}

// Level end and finish page.
void MainClass::AdsFun() {}
void MainClass::FinalPlayGoFun() {}
