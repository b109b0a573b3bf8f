// Game data records: "<record>\n<json>", the record named like its data file ("Config", "ToastData")
// or like a saved list ("TaskData"). What reads must write, and what it writes must read back
// to the same text.
#include "FuzzInput.h"

#include "data/AdsBoxGroup.h"
#include "data/AdsParameter.h"
#include "data/BigTaskData.h"
#include "data/Config.h"
#include "data/DailyData.h"
#include "data/DicName.h"
#include "data/JsonRecord.h"
#include "data/LocalNotificationData.h"
#include "data/MapFindEventData.h"
#include "data/NormalEventData.h"
#include "data/NpcEventData.h"
#include "data/PickEventData.h"
#include "data/Serialization.h"
#include "data/TaskData.h"
#include "data/ToastData.h"

#include <map>
#include <string>

namespace {

using fuzz::FuzzInput;
using GF::JsonRecord;
using GF::Serialization;

// Each input flows from the fuzzer entry point through the name table to one instance of this
// template, which parses the body, writes the record, parses that text and writes it again. The
// two written texts are compared rather than the records, so a record type needs no equality
// operator, and the input's own spacing never counts as a difference.
template <class T>
void RoundTrip(const std::string& text)
{
    const std::optional<T> first = JsonRecord::Parse<T>(text);
    // Text that does not parse is an ordinary outcome for fuzzed input, so it ends the run
    // quietly; from here on a failure aborts.
    if (!first) return;
    const std::string written = JsonRecord::Write(*first);
    std::string error;
    const std::optional<T> second = JsonRecord::Parse<T>(written, &error);
    // Expect aborts when the second parse fails, which is what makes dereferencing second on the
    // next line valid.
    FuzzInput::Expect(second.has_value(), "a written record reads back:", error + " in " + written);
    FuzzInput::Expect(JsonRecord::Write(*second) == written, "a record reads back unchanged:", written);
}

using Reader = void (*)(const std::string&);

const std::map<std::string, Reader, std::less<>>& Readers()
{
    // Built on the first call and reused for later inputs. The template argument must match the
    // layout of the text: "DicName" reads a bare record, "SavedDicName" a Serialization of
    // strings.
    static const std::map<std::string, Reader, std::less<>> readers = {
        {"FindEvent", &RoundTrip<GF::MapFindEventData>},
        {"ToastData", &RoundTrip<Serialization<GF::ToastData>>},
        {"Daily", &RoundTrip<Serialization<GF::DailyData>>},
        {"NormalEvent", &RoundTrip<Serialization<GF::NormalEventData>>},
        {"NpcEvent", &RoundTrip<Serialization<GF::NpcEventData>>},
        {"PickEvent", &RoundTrip<Serialization<GF::PickEventData>>},
        {"AdsParameter", &RoundTrip<Serialization<GF::AdsParameter>>},
        {"LocalNotificationData", &RoundTrip<Serialization<GF::LocalNotificationData>>},
        {"DicName", &RoundTrip<GF::DicName>},
        {"Config", &RoundTrip<GF::Config>},
        {"AdsBox", &RoundTrip<GF::AdsBoxGroup>},
        {"SavedDicName", &RoundTrip<Serialization<std::string>>},
        {"TaskData", &RoundTrip<Serialization<GF::TaskData>>},
        {"BigTaskData", &RoundTrip<Serialization<GF::BigTaskData>>},
    };
    return readers;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // libFuzzer calls this once before the first input, so the log need not be silenced per input.
    FuzzInput::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size);
    // The match is exact; an input without a newline is all header and reaches its reader with an
    // empty body.
    const auto reader = Readers().find(input.Header());
    if (reader != Readers().end()) reader->second(input.Body());
    return 0;
}
