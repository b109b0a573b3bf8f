/*
 * Refreshes a card's progress text and bar whenever it is enabled, by counting the stored pass
 * keys of its GameType.
 */
#include "minigames/hub/MiniGameItem.h"

#include "engine/core/FieldVisitor.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/hub/STItem.h"

#include <string>

void MiniGameItem::fields(engine::FieldVisitor& v)
{
    v.field("txtProgress", txtProgress);
    v.field("imgProgress", imgProgress);
    v.field("GameType", GameType);
}

void MiniGameItem::onEnable()
{
    const engine::Prefs& prefs = engine::Platform::current().prefs();
    const std::string key = "PassMiniGame" + STItem::KeySuffix(GameType);
    int won = 0;
    // Cards are numbered from 1, and a key counts as a win by being present, whatever its value.
    for (int card = 1; card <= kCountedCards; ++card)
        if (prefs.hasKey(key + std::to_string(card))) ++won;
    if (txtProgress) txtProgress->setText(std::to_string(won) + "%");
    if (imgProgress) imgProgress->setFillAmount(static_cast<float>(won) / kCountedCards);
}
