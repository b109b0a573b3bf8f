/*
 * Gives the later guides a placeholder body that ignores the step number, waits one frame and then
 * closes the guide with CloseGuide(true), so a guide started here shows no text or hand.
 */
#include "ui/guide/UIGuide.h"

#include "engine/time/Wait.h"

// The guides after the first run, until their steps are written: each ends on the next frame.

engine::Routine UIGuide::DoSubjectTwoGuide(int) { co_await engine::Wait::nextFrame(); CloseGuide(true); }
// The co_await is what makes each body a coroutine that can return a Routine. It also puts the
// close after the starting call has returned, so the caller can finish its own setup before the
// guide goes away.
engine::Routine UIGuide::DoCarageGuide(int) { co_await engine::Wait::nextFrame(); CloseGuide(true); }
engine::Routine UIGuide::DoRepairGuide(int) { co_await engine::Wait::nextFrame(); CloseGuide(true); }
engine::Routine UIGuide::DoStarGuide(int) { co_await engine::Wait::nextFrame(); CloseGuide(true); }
engine::Routine UIGuide::DoNewMapGuide(int) { co_await engine::Wait::nextFrame(); CloseGuide(true); }
engine::Routine UIGuide::ShowNewMapGuide(int) { co_await engine::Wait::nextFrame(); CloseGuide(true); }
engine::Routine UIGuide::DoShowTestGuide(int) { co_await engine::Wait::nextFrame(); CloseGuide(true); }
engine::Routine UIGuide::DoSpeedUpGuide(int) { co_await engine::Wait::nextFrame(); CloseGuide(true); }
engine::Routine UIGuide::DoShowGodManGuide(int) { co_await engine::Wait::nextFrame(); CloseGuide(true); }
engine::Routine UIGuide::Do9tarGuide(int) { co_await engine::Wait::nextFrame(); CloseGuide(true); }
engine::Routine UIGuide::DoAdsBoxGuide(int) { co_await engine::Wait::nextFrame(); CloseGuide(true); }
engine::Routine UIGuide::DoFindEventGuide(int) { co_await engine::Wait::nextFrame(); CloseGuide(true); }
