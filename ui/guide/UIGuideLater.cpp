#include "ui/guide/UIGuide.h"

// The guides after the first run; each ends at once until its steps are written.

engine::Routine UIGuide::DoSubjectTwoGuide(int) { co_return; }
engine::Routine UIGuide::DoCarageGuide(int) { co_return; }
engine::Routine UIGuide::DoRepairGuide(int) { co_return; }
engine::Routine UIGuide::DoStarGuide(int) { co_return; }
engine::Routine UIGuide::DoNewMapGuide(int) { co_return; }
engine::Routine UIGuide::ShowNewMapGuide(int) { co_return; }
engine::Routine UIGuide::DoShowTestGuide(int) { co_return; }
engine::Routine UIGuide::DoSpeedUpGuide(int) { co_return; }
engine::Routine UIGuide::DoShowGodManGuide(int) { co_return; }
engine::Routine UIGuide::Do9tarGuide(int) { co_return; }
engine::Routine UIGuide::DoAdsBoxGuide(int) { co_return; }
engine::Routine UIGuide::DoFindEventGuide(int) { co_return; }
