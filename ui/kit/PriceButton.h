#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Sprite.h"
#include "framework/bus/ComponentEx.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
}  // namespace engine

// The picture of a price button by the balance: normal while the balance covers the price,
// grey while it does not, and only when Config::ButtonNeedGray is set (else never grey). It
// recomputes itself on "MSG_ReCheckMoney". A grey button still reacts: its click leads to the
// shortfall (MoneyShortfall), which the panel runs before paying.
class PriceButton : public GF::MVC::ComponentEx {
public:
    enum class Currency { Money = 0, Diamond = 1 };

    // Template fields; an unset normal picture is the image's own when the price is first set.
    engine::AssetRef<engine::Sprite> normalSprite;
    engine::AssetRef<engine::Sprite> greySprite;

    // The button's price helper, added to its object when it has none.
    static PriceButton& On(engine::Button& button);

    void SetPictures(std::shared_ptr<const engine::Sprite> normal, std::shared_ptr<const engine::Sprite> grey);
    // Sets the price and refreshes the picture.
    void SetPrice(Currency currency, float price);
    void SetPrice(int costType, float price) { SetPrice(costType == 1 ? Currency::Diamond : Currency::Money, price); }
    // The balance covers the price.
    bool Covered() const;
    bool IsGrey() const { return _grey; }
    void Refresh();

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;
    void fields(engine::FieldVisitor& v) override;

private:
    engine::Image* Picture() const;

    Currency _currency = Currency::Money;
    float _price = 0.f;
    bool _priced = false;
    bool _grey = false;
};
