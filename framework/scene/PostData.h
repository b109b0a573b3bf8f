#pragma once

#include <string>
#include <utility>

// A plain key and value pair.
struct PostData {
    PostData(std::string key, std::string value) : key(std::move(key)), value(std::move(value)) {}

    std::string key;
    std::string value;
};
