// The one page that the game opens in a tab, Apple's sign-in, simulated with a sheet: pause, deep link, resume.
#pragma once

#include "phone/Browser.h"
#include "phone/desktop/SimulatedIdentity.h"

#include <vector>

namespace phone {

class DesktopBrowser : public Browser {
public:
    std::vector<std::string> opened;

    void OpenCustomTab(const std::string& url) override;

private:
    void Close(SimulatedIdentity::Outcome outcome, const std::string& state);

    SimulatedIdentity _identity{"Apple"};
};

} // namespace phone
