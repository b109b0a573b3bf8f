#pragma once

#include <string_view>

namespace GF {

// Localization ids the game's code shows by number rather than through a table cell. The
// validator demands a row for each; a test scans the sources for quoted ids so that this list
// stays whole. Keep it sorted.
inline constexpr std::string_view kCodeTextIds[] = {
    "90019", "90514", "92013", "92014", "92022", "93032", "93033", "93034", "93035", "110000", "150001",
    "150002", "150003", "150004", "150005", "150006", "150008", "150010", "150012", "150014", "150016",
    "150018", "150020", "150022", "150024", "150026", "150028", "150030", "150032", "150034", "150036",
    "150037", "150038", "150039", "170001", "170002", "170003", "170004", "200014", "210009", "220002",
    "220003", "220004", "270005", "290001", "300010", "300011", "310001", "310019", "310020", "340002",
    "340003", "370005", "400001", "400002", "400003", "400004", "400005", "400006", "400007", "400016",
    "400017", "400020", "400021", "400025", "400050",
};

// Ids the code computes from a school class (1 best .. 6): class titles, ranking titles and
// ranking subtitles.
inline constexpr std::string_view kComputedTextIds[] = {
    "310005", "310006", "310007", "310008", "310009", "310010", "310012", "310013", "310014", "310015",
    "310016", "310017", "310032", "310033", "310034", "310035", "310036", "310037",
};

}  // namespace GF
