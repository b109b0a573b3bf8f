#pragma once

#include <functional>

// The one answer of every panel to a price the balance does not cover. A panel calls it before
// paying; false means nothing may be paid: the speed-up is offered, the god of wealth placed and
// the player led to a way to earn (a guide on the first map, else the toast "93034"). A diamond
// price the balance does not cover shows "93035".
class MoneyShortfall {
public:
    // Whether the god of wealth stands idle on the map. Set by the god's own behaviour; unset,
    // the god counts as idle.
    static inline std::function<bool()> GodManIdle;

    // True when the money covers price; otherwise the shortfall above.
    static bool CoverMoney(float price);
    // True when the diamonds cover price; otherwise the toast "93035".
    static bool CoverDiamond(float price);
    // By the price's kind: 0 money, 1 diamonds (GF::Cost::Type).
    static bool Cover(int costType, float price);

    // The guide the first map's shortfall leads to (12, 50), or 0 for the toast.
    static int GuideFor(int sceneIndex, bool subjectTwoBuilt, bool speedUpGuideStored, bool godManGuideStored,
                        bool godIdle);
};
