// The driving course's level check over a template's text ("level\n<json>"): nothing throws, and
// a level it passes has no problem on record.
#include "FuzzInput.h"

#include "data/validation/ContentProblems.h"
#include "data/validation/DrivingLevelCheck.h"
#include "data/validation/LoadedContent.h"

namespace {

using fuzz::FuzzInput;

const GF::LoadedContent& Shipped()
{
    static GF::ContentProblems problems;
    static const GF::LoadedContent content(std::string(DS_SOURCE_DIR) + "/content", problems);
    return content;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput::SilenceLog();
    const FuzzInput input(data, size);
    if (input.Header() != "level") return 0;
    GF::ContentProblems problems;
    GF::DrivingLevelCheck check(Shipped(), problems);
    const bool passed = check.CheckLevel("minigamelv/fuzz.template.json", input.Body());
    FuzzInput::Expect(!passed || problems.Problems().empty(), "a passed level has no problem on record");
    return 0;
}
