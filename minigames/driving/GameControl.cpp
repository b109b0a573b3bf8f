#include "minigames/driving/GameControl.h"

void GameControl::LoadMap() {}

void GameControl::StopAllAudio() {}
