#pragma once

#include <stdexcept>

namespace GF::MVC {

// A listener read a notification body or an opening parameter as a kind it is not. Thrown
// by NotificationValue::get<T>() and the asInt()-style reads; a logic_error because the
// sender and the listener disagree about the message, which is a programming fault.
class BodyKindError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace GF::MVC
