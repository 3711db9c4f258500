// The base of the profile's tests: the first scene on a stand-in world, signed in to a sandbox as a stocked player.
#pragma once

#include "game/profile/Register.h"
#include "tests/support/SandboxTest.h"

namespace KorvelithGo {

class ProfileTest : public SandboxTest {
protected:
    ProfileTest() {
        RegisterProfile();
        Prefabs::Init();
        SignIn();
    }
};

} // namespace KorvelithGo
