#pragma once

#include "framework/bus/INotifier.h"

namespace GF::MVC {

// Base of mediators, proxies and commands: sends through the facade.
class Notifier : public INotifier {
public:
    void SendNotification(const std::string& name, NotificationValue body = {}) override;
    void SendNotification(const std::string& name, std::vector<NotificationValue> param) override;
};

}  // namespace GF::MVC
