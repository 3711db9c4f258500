// Opens links with the system's opener, and says so as a sheet of its own when nothing on the computer opens them.
#pragma once

#include "phone/Links.h"

#include <vector>

namespace phone {

class DesktopLinks : public Links {
public:
    std::vector<std::string> opened;
    /// The program that gets the link as its one argument; while it is empty, links are only recorded.
    std::string opener;

private:
    bool Launch(const std::string& url) override;
    void SayUnopened(const std::string& url);

    std::vector<int> _children; // openers that had not ended when last asked
};

} // namespace phone
