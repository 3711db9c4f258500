// Server-sent picture names: only the interface's shipped pictures, or web addresses.
#include "shell/resources/IconResolver.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

TEST(IconResolver, OnlyPlainPathsUnderTheInterfacesPicturesAreCatalogueNames) {
    struct Case {
        std::string_view name;
        bool catalogue;
    };
    // A name needs the prefix UI/ with something behind it, and no part of the path may be empty,
    // \".\" or \"..\". The prefix alone does not decide, as UI/../../etc/passwd has it too.
    // Backslashes, blanks and web addresses are refused as well.
    for (const Case& c : std::vector<Case>{
             {"UI/quest/quest_icon_166", true},
             {"UI/quest/tasks/book", true},
             {"UI/Sprites/Items/icons/SHOVEL", true},
             {"", false},
             {"UI", false},
             {"UI/", false},
             {"Sounds/Click", false},
             {"/etc/passwd", false},
             {"UI/../../etc/passwd", false},
             {"UI/quest/../../Sounds/Click", false},
             {"UI/./quest", false},
             {"UI//quest", false},
             {"UI\\quest\\x", false},
             {"UI/quest/x y", false},
             {"https://example.org/x.png", false},
         })
        EXPECT_EQ(IconResolver::IsCatalogueName(c.name), c.catalogue) << c.name;
}

TEST(IconResolver, OnlyHttpAndHttpsAddressesAreDownloaded) {
    EXPECT_TRUE(IconResolver::IsWebAddress("http://example.org/icon.png"));
    // The scheme is compared without regard to case.
    EXPECT_TRUE(IconResolver::IsWebAddress("HTTPS://example.org/icon.png"));
    EXPECT_FALSE(IconResolver::IsWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(IconResolver::IsWebAddress("ftp://example.org/icon.png"));
    // Both slashes are required, and the scheme must stand at the very start, so the last name
    // below fails although it contains one.
    EXPECT_FALSE(IconResolver::IsWebAddress("http:/example.org"));
    EXPECT_FALSE(IconResolver::IsWebAddress("UI/quest/http://x"));
}

TEST(IconResolver, ANameOutsideTheCatalogueResolvesToNoPicture) {
    EXPECT_EQ(IconResolver::Resolve("../../etc/passwd"), nullptr);
    EXPECT_EQ(IconResolver::Resolve("Sounds/Click"), nullptr);
    // This name has a permitted form, but no such picture exists; that too gives null and not an
    // error.
    EXPECT_EQ(IconResolver::Resolve("UI/quest/no_such_picture"), nullptr);
}

} // namespace
} // namespace KorvelithGo
