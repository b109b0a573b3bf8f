/*
 * Builds notifications and prints them for reading.
 */
#include "framework/bus/Notification.h"

namespace GF::MVC {

Notification::Notification(std::string name, NotificationValue body) : m_name(std::move(name)), m_body(std::move(body))
{
}

Notification::Notification(std::string name, std::vector<NotificationValue> param)
    : m_name(std::move(name)), m_param(std::move(param))
{
}

// "MSG_AddExp" with body 5 prints three lines: "Notification Name: MSG_AddExp", "Body:5" and
// "Type:null". A parameter array is not printed.
std::string Notification::ToString() const
{
    return "Notification Name: " + m_name + "\nBody:" + m_body.ToString() + "\nType:" + (m_type ? *m_type : "null");
}

}  // namespace GF::MVC
