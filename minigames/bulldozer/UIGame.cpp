/*
 * Forwards the button click to the game manager's onVictory, if a manager exists.
 */
#include "minigames/bulldozer/UIGame.h"

#include "minigames/bulldozer/App.h"

namespace TuiTu {

void UIGame::OnClickNext()
{
    if (GameMgr* rules = App::GameManager.get()) rules->onVictory();
}

}  // namespace TuiTu
