/*
 * Looks pictures up by name in a fixture folder and checks which names are found and which are
 * refused.
 */
#include "engine/render/PictureStore.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureStoreTest, FindsShippedPicturesByNameAndNothingOutsideTheBundles)
{
    engine::PictureStore store(std::filesystem::path(DS_FIXTURES_DIR) / "render");
    // With or without its folder, the name leads to the same picture.
    for (const char* name : {"coin", "icons/coin"}) {
        const engine::Picture* p = store.find(name);
        ASSERT_NE(p, nullptr) << name;
        ASSERT_EQ(p->width, 2);
        ASSERT_EQ(p->height, 2);
        // Rows from the top: red, green; blue, white.
        EXPECT_EQ(p->pixels, (std::vector<std::uint32_t>{0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu})) << name;
    }
    // The fourth name would resolve to the icon found above, yet a path with ".." in it must give
    // null.
    for (const char* name : {"missing", "other/coin", "../icons/coin", "icons/../icons/coin", ""})
        EXPECT_EQ(store.find(name), nullptr) << name;
}

}  // namespace
