#pragma once

#include <stdexcept>
#include <string>

namespace GF {

// A JSON value that does not fit the record field it is read into; the message names the field.
class JsonRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace GF
