/*
 * Stores received cookie headers one by one in a fresh jar and compares the line it sends back.
 */
#include "service/transport/CookieJar.h"

#include <gtest/gtest.h>

TEST(CookieJar, KeepsAttributesAndDatesAsTheServerExpects) {
    // A comma parts two cookies except inside a complete date after lower-case expires. A repeated
    // name keeps its place: a=1;b=2 and then c=3;a=4 give a=4;b=2;c=3.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"JSESSIONID=a; Path=/; HttpOnly"}, "JSESSIONID=a;Path=/"},
        {{"a=1; HttpOnly,b=2; Secure"}, "a=1;b=2"},
        {{"a=1;b=2", "c=3;a=4"}, "a=4;b=2;c=3"},
        {{"a=1; expires=Wed, 21 Oct 2026 07:28:00 GMT; Path=/,b=2; expires=Thu, 22 Oct;"},
         "expires=Wed, 21 Oct 2026 07:28:00 GMT;a=1;Path=/;b=2"},
        {{"a=1; Expires=Wed, 21 Oct 2026 07:28:00 GMT;"}, "a=1;Expires=Wed"},
        {{"a=1; expires=Wed, 21 Oct"}, "a=1;expires=Wed"},
        {{"a=x==; b=", "", ";,"}, "b="},
    };
    for (const auto& [received, sent] : cases) {
        KorvelithGo::CookieJar jar;
        for (const char* header : received)
            jar.Store(header);
        EXPECT_EQ(jar.ToHeader(), sent);
    }
}
