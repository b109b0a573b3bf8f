/*
 * Reads the stored earnings each time the popup is entered and shows them as a whole number; an
 * unreadable or absent value shows as "0".
 */
#include "ui/offers/UITemporary.h"

#include "data/StoredValue.h"
#include "engine/core/FieldVisitor.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

void UITemporary::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("transBg", transBg);
    v.field("btnSure", btnSure);
    v.field("txtGain", txtGain);
}

// The explicit round matters for halves: 2.5 gives "3", where the format alone would round to the
// even "2".
std::string UITemporary::FormatGain(float money) { return fmt::format("{:.0f}", std::round(static_cast<double>(money))); }

void UITemporary::OnEnter()
{
    UIPopup::OnEnter();
    const float money =
        GF::StoredValue::ReadNumber(engine::Platform::current().prefs(), "TemporaryMoney").value_or(0.f);
    if (txtGain) txtGain->setText(FormatGain(money));
    if (btnSure) btnSure->onClick().addListener(*this, [this] { OnSureClick(); });
}
