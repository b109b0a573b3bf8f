/*
 * Keeps a button's picture in step with whether the balance covers its price. SetPrice stores the
 * price and draws; after that each ReCheckMoney notification runs Refresh against the balance of
 * that moment. Until a price is set Refresh does nothing, so pictures may be given before or after
 * it.
 */
#include "ui/kit/PriceButton.h"

#include "data/DataManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "simulation/GameManager.h"

#include <utility>

PriceButton& PriceButton::On(engine::Button& button)
{
    // Reusing the helper keeps the price and pictures it already holds.
    if (PriceButton* own = button.gameObject().getComponent<PriceButton>()) return *own;
    return button.gameObject().addComponent<PriceButton>();
}

void PriceButton::SetPictures(std::shared_ptr<const engine::Sprite> normal, std::shared_ptr<const engine::Sprite> grey)
{
    normalSprite.set(std::move(normal));
    greySprite.set(std::move(grey));
    if (_priced) Refresh();
}

void PriceButton::SetPrice(Currency currency, float price)
{
    // Must come before Refresh, which may put the grey picture on the image; read afterwards, grey
    // would be remembered as normal.
    if (!normalSprite) {
        if (const engine::Image* image = Picture()) normalSprite = image->sprite();
    }
    _currency = currency;
    _price = price;
    _priced = true;
    Refresh();
}

bool PriceButton::Covered() const
{
    const GameManager* gm = GameManager::Instance.get();
    // Without a game manager the button stays normal rather than grey.
    if (!gm) return true;
    return _price <= (_currency == Currency::Diamond ? gm->GetDiamond() : gm->GetMoney());
}

void PriceButton::Refresh()
{
    if (!_priced) return;
    _grey = GF::DataManager::Instance().config.ButtonNeedGray && !Covered();
    engine::Image* image = Picture();
    if (!image) return;
    const engine::AssetRef<engine::Sprite>& shown = _grey ? greySprite : normalSprite;
    // An unset picture leaves the image untouched, though IsGrey still reports the new state.
    if (shown) image->setSprite(shown);
}

engine::Image* PriceButton::Picture() const
{
    // The button may draw on another object, so its target graphic is tried before an image on its
    // own object.
    if (const engine::Button* button = gameObject().getComponent<engine::Button>())
        if (auto* image = dynamic_cast<engine::Image*>(button->targetGraphic())) return image;
    return gameObject().getComponent<engine::Image>();
}

std::vector<std::string> PriceButton::ListNotificationInterests() { return {GF::MVC::MSG::ReCheckMoney}; }

void PriceButton::HandleNotification(GF::MVC::INotification&) { Refresh(); }

void PriceButton::fields(engine::FieldVisitor& v)
{
    ComponentEx::fields(v);
    v.field("normalSprite", normalSprite);
    v.field("greySprite", greySprite);
}
