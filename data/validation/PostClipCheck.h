#pragma once

#include "data/validation/ContentProblems.h"
#include "data/validation/LoadedContent.h"

namespace engine {
class AssetBundleManager;
}

namespace GF {

// The staff models of the Staff table: a model carrying a post's behaviour holds every clip
// that behaviour plays (the pacing coaches walk and teach, the receptionist types), else the
// person stands frozen at work.
class PostClipCheck {
public:
    PostClipCheck(const LoadedContent& content, ContentProblems& problems);

    void CheckAll(engine::AssetBundleManager& manager);

private:
    const LoadedContent& m_content;
    ContentProblems& m_problems;
};

}  // namespace GF
