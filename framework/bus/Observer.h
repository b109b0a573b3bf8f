/*
 * Pairs a callback with a context address, so that whoever holds the observer can later find it by
 * that address.
 */
#pragma once

#include "framework/bus/IObserver.h"

namespace GF::MVC {

class Observer final : public IObserver {
public:
    Observer(NotifyMethod notifyMethod, const void* notifyContext);

    void SetNotifyMethod(NotifyMethod method) override { m_notifyMethod = std::move(method); }
    void SetNotifyContext(const void* context) override { m_notifyContext = context; }
    const void* NotifyContext() const override { return m_notifyContext; }
    void NotifyObserver(INotification& notification) override;
    bool CompareNotifyContext(const void* object) const override { return object == m_notifyContext; }

private:
    NotifyMethod m_notifyMethod;
    // Not owned and never dereferenced here; it serves only as an identity to compare.
    const void* m_notifyContext;
};

}  // namespace GF::MVC
