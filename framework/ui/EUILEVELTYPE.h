#pragma once

// Panel layers, bottom to top. Each has a root node under the interface root.
enum class EUILEVELTYPE {
    Main = 0,
    Middle = 1,
    Tip = 2,
};
